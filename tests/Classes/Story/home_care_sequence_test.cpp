// The home stage's care sequence, driven by the stand-in mother: what each hit plays, where each
// tool is aimed, and what every animation's end asks of the stage, down to the balloons.
#include "Story/TOV_HomeCareSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace HomeCare;

namespace {

const std::string kStandinRoot = std::string(GAME_SOURCE_DIR) + "/resources/standin";
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 10;

// Stands in for the stage and writes each request down as a short string, so a test can compare
// order and arguments in one vector. Only careStartIdle also acts on the mother, because starting
// the idle loop is the stage's part. The music switch is a question, not a request, and is not
// recorded.
class RecordingStage : public TOV_HomeCareStage {
public:
    engine::SkeletonAnimation* mother = nullptr;
    bool musicOn = true;
    std::vector<std::string> calls;

    void careStartIdle() override {
        calls.push_back("idle");
        mother->setAnimation(0, kIdleAnimation, true);
    }
    void careBuildTray() override { calls.push_back("tray"); }
    // A null picture leaves only the tag: the headphones give "back 102", the bitten pear "back
    // 100 zbjm_xzt_pg.png".
    void careBringBack(int tag, const char* picture) override {
        calls.push_back("back " + std::to_string(tag) + (picture ? std::string(" ") + picture : ""));
    }
    void careMarkDone(int tag) override { calls.push_back("done " + std::to_string(tag)); }
    // A positive delay is noted only as "later", so the tests do not depend on its length.
    void careAdvance(int tag, float delay) override {
        calls.push_back("advance " + std::to_string(tag) + (delay > 0 ? " later" : ""));
    }
    void careSlideInLateTools() override { calls.push_back("slide"); }
    void careOpenOilPopup(int picture) override { calls.push_back("oil " + std::to_string(picture)); }
    bool careMusicSwitchOn() const override { return musicOn; }
};

// Wires the sequence as a stage would: the end of an animation on the mother goes to
// onAnimationEnd, which asks things of the recording stage. Stepping the mother is thus enough to
// drive the care on.
class HomeCareSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().setResourceRoot(kStandinRoot);
        engine::AudioEngine::getInstance().reset();
        mother = engine::SkeletonAnimation::createWithFile("SkeletalAnimation/mama/mama.json",
                                                           "SkeletalAnimation/mama/mama.atlas", 0.85f);
        ASSERT_TRUE(mother);
        mother->retain();
        stage.mother = mother;
        sequence = std::make_unique<TOV_HomeCareSequence>(mother, &stage);
        mother->setEndListener([this](int track) { sequence->onAnimationEnd(track); });
    }
    void TearDown() override {
        if (mother) {
            // The end listener captures this fixture and calls the sequence, so it is taken off
            // before the mother is released. Otherwise an entry that ends later could call into a
            // fixture that is gone.
            mother->clearListeners();
            mother->release();
        }
        engine::AutoreleasePool::instance().drain();
        engine::AudioEngine::getInstance().reset();
        engine::FileUtils::getInstance().reset();
    }

    // Steps the mother until the stage has been asked `count` more things, or gives up.
    std::vector<std::string> stepUntilCalls(size_t count) {
        size_t start = stage.calls.size();
        // The limit is 60 * 10 = 600 frames, ten seconds of animation, so a step that never comes
        // fails the comparison and does not hang the test. One frame may bring more calls than
        // asked for; they are all returned, so extra ones fail the comparison too.
        for (int i = 0; i < kMaxFrames && stage.calls.size() < start + count; ++i) mother->advance(kFrame);
        return std::vector<std::string>(stage.calls.begin() + start, stage.calls.end());
    }
    // Goes in whole frames and so may run up to about one frame past the time asked for.
    void stepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) mother->advance(kFrame);
    }
    // What the stage does on a hit: every track cleared, the picked animation on track 0.
    std::string hitWith(int tag) {
        // The sequence is asked before the tracks are touched, so a tag it does not answer leaves
        // the mother playing as she was and gives an empty string. Each call that is answered may
        // also raise the use count.
        const char* animation = sequence->hit(tag);
        if (!animation) return "";
        // A new animation on track 0 would leave track 1 running, for instance the loop
        // home_3_juice_2 between the two cups. Clearing all tracks ends that too.
        mother->clearTracks();
        mother->setAnimation(0, animation, false);
        return animation;
    }
    std::string playing(int track) const {
        engine::skeleton::TrackEntry* e = mother->getCurrent(track);
        return e ? e->animationName() : "";
    }

    engine::SkeletonAnimation* mother = nullptr;
    RecordingStage stage;
    std::unique_ptr<TOV_HomeCareSequence> sequence;
};

TEST(HomeCareTables, TrayOrderTagsAndPictures) {
    const int tags[kToolCount] = {kPearTag,       kJuicerTag,    kFirstCupTag, kSecondCupTag,
                                  kHeadphonesTag, kOilBottleTag, kFanTag};
    // The tray does not follow the order of the numbers: cups 105 and 106 come before headphones
    // 102 and fan 103. A tool's place has to be looked up in kTray and cannot be worked out from
    // its tag.
    for (int i = 0; i < kToolCount; ++i) {
        EXPECT_EQ(tags[i], kTray[i].tag) << i;
    }
    // Both cups show the same picture; their tags tell them apart.
    EXPECT_STREQ(kTray[2].picture, kTray[3].picture);
    // The juicer has a place in the tray but no care entry, so a hit with it picks no animation.
    EXPECT_EQ(nullptr, careOf(kJuicerTag));
    // The idle animation and home_3_juice_2 are loops that run until something replaces them, so
    // their end must lead to no further step. A null name is accepted and has no follow-up either.
    EXPECT_EQ(nullptr, followUpOf(kIdleAnimation));
    EXPECT_EQ(nullptr, followUpOf("home_3_juice_2"));
    EXPECT_EQ(nullptr, followUpOf(nullptr));
}

// A two-use tool picks its animation by the count and raises it: the pear gives home_2_eat_1 at 0,
// home_2_eat_2 at 1, and leaves 2. A one-use tool gives the same animation both times and leaves
// the count at 0.
TEST_F(HomeCareSequenceTest, HitsPickTheAnimationByUseAndCountOnlyTwoUseTools) {
    struct Case {
        int tag;
        const char* first;
        const char* second;
        int countAfterTwo;
    };
    const Case cases[] = {
        {kPearTag, "home_2_eat_1", "home_2_eat_2", 2},          {kFirstCupTag, "home_3_juice_1", "home_3_juice_1", 0},
        {kSecondCupTag, "home_3_juice_3", "home_3_juice_3", 0}, {kHeadphonesTag, "home_4_erji_1", "home_4_erji_3", 2},
        {kOilBottleTag, "home_5_you_1", "home_5_you_3", 2},     {kFanTag, "home_6_fan_3", "home_6_fan_3", 0},
    };
    for (const Case& c : cases) {
        // One count serves all the tools, so without this the headphones would start from the 2
        // that another tool left.
        sequence->resetUseCount();
        EXPECT_STREQ(c.first, sequence->hit(c.tag)) << c.tag;
        EXPECT_STREQ(c.second, sequence->hit(c.tag)) << c.tag;
        EXPECT_EQ(c.countAfterTwo, sequence->useCount()) << c.tag;
    }
    sequence->resetUseCount();
    EXPECT_EQ(nullptr, sequence->hit(kJuicerTag));
    EXPECT_EQ(nullptr, sequence->hit(12345));
    EXPECT_EQ(0, sequence->useCount());
}

TEST_F(HomeCareSequenceTest, TargetsAreBonesPlusOffsetsInTheMothersSpaceAndMoveOnAfterAUse) {
    // A missing bone is reported with EXPECT, since ASSERT returns without a value and cannot
    // stand in a lambda that returns one. The zero vector then lets the test go on.
    auto bone = [this](const char* name) {
        const engine::skeleton::Bone* b = mother->findBone(name);
        EXPECT_TRUE(b) << name;
        return b ? engine::Vec2(b->worldX, b->worldY) : engine::Vec2();
    };
    engine::Vec2 p;
    ASSERT_TRUE(sequence->targetOf(kPearTag, p));
    EXPECT_EQ(bone("bone4") + engine::Vec2(40, -50), p);
    ASSERT_TRUE(sequence->targetOf(kHeadphonesTag, p));
    EXPECT_EQ(bone("rw2_duzi") + engine::Vec2(40, 0), p);
    // This single hit raises the shared count to 1. That moves the headphones' own target from
    // rw2_duzi to rw1_duzi, and the pear's as well, although the pear itself was not used.
    sequence->hit(kHeadphonesTag);
    ASSERT_TRUE(sequence->targetOf(kHeadphonesTag, p));
    EXPECT_EQ(bone("rw1_duzi"), p);
    ASSERT_TRUE(sequence->targetOf(kPearTag, p));
    EXPECT_EQ(bone("rw1_toufa_2") + engine::Vec2(-40, -50), p);
    ASSERT_TRUE(sequence->targetOf(kFirstCupTag, p));
    EXPECT_EQ(bone("bone4") + engine::Vec2(60, 20), p);
    EXPECT_FALSE(sequence->targetOf(kJuicerTag, p));
}

// Plays the stage through in its real order. The blocks cannot be swapped freely, as each one
// starts from the use count and the tracks that the one before it left.
TEST_F(HomeCareSequenceTest, TheWholeStageRunsOnTheMothersAnimationEnds) {
    mother->setAnimation(0, kSpeechAnimation, false);
    EXPECT_EQ((std::vector<std::string>{"idle", "tray"}), stepUntilCalls(2));
    EXPECT_EQ(kIdleAnimation, playing(0));

    // Pear twice: back bitten, then done and the tray moves on.
    EXPECT_EQ("home_2_eat_1", hitWith(kPearTag));
    EXPECT_EQ((std::vector<std::string>{"idle", "back 100 zbjm_xzt_pg.png"}), stepUntilCalls(2));
    EXPECT_EQ("home_2_eat_2", hitWith(kPearTag));
    EXPECT_EQ((std::vector<std::string>{"idle", "done 100", "advance 100"}), stepUntilCalls(3));

    // The cups (the use count of the pear is still 2 until the second cup is done).
    EXPECT_EQ("home_3_juice_1", hitWith(kFirstCupTag));
    // No "idle" is asked for after the first cup. The mother goes into the loop home_3_juice_2 on
    // track 1 instead and stays in it until the hit with the second cup clears the tracks.
    EXPECT_EQ((std::vector<std::string>{"done 105", "advance 105"}), stepUntilCalls(2));
    EXPECT_EQ("home_3_juice_2", playing(1));
    EXPECT_TRUE(mother->getCurrent(1)->loop);
    EXPECT_EQ("home_3_juice_3", hitWith(kSecondCupTag));
    EXPECT_EQ((std::vector<std::string>{"idle", "done 106", "advance 106"}), stepUntilCalls(3));
    // The count must be back at 0 here, or the headphones below would not begin with
    // home_4_erji_1.
    EXPECT_EQ(0, sequence->useCount());

    // Headphones: back once, then the music step, late tools and the oil bottle due later.
    EXPECT_EQ("home_4_erji_1", hitWith(kHeadphonesTag));
    EXPECT_EQ((std::vector<std::string>{"back 102"}), stepUntilCalls(1));
    EXPECT_EQ("home_4_erji_2", playing(1));
    EXPECT_EQ("home_4_erji_3", hitWith(kHeadphonesTag));
    EXPECT_EQ((std::vector<std::string>{"idle", "done 102", "advance 102 later", "slide"}), stepUntilCalls(4));
    EXPECT_EQ(0, sequence->useCount());
    // The recording stage has its music switch on by default, so the game music is the current one
    // again after the headphones.
    EXPECT_EQ(kGameMusic, engine::AudioEngine::getInstance().currentMusic().file);

    // Oil twice opens its pop-up with each picture.
    EXPECT_EQ("home_5_you_1", hitWith(kOilBottleTag));
    EXPECT_EQ((std::vector<std::string>{"oil 1"}), stepUntilCalls(1));
    EXPECT_EQ("home_5_you_3", hitWith(kOilBottleTag));
    EXPECT_EQ((std::vector<std::string>{"oil 2"}), stepUntilCalls(1));

    // The fan: due animation, then its own chain ends in the closing speech and the last advance.
    mother->setAnimation(0, kFanDueAnimation, false);
    // Stepped by time and not by calls, because what is awaited is an animation on track 1, not a
    // request to the stage.
    stepSeconds(2);
    EXPECT_EQ("home_6_fan_2", playing(1));
    EXPECT_EQ("home_6_fan_3", hitWith(kFanTag));
    // A single wait covers the whole chain from home_6_fan_3 on. As the list begins with "done
    // 103", nothing else was asked of the stage on the way, and the chain must fit into the 600
    // frames of one wait.
    EXPECT_EQ((std::vector<std::string>{"done 103", "advance 103"}), stepUntilCalls(2));
}

// Clearing the tracks ends two loops at once, the idle one and home_4_erji_2. Neither end may be
// taken for a finished care step, so the stage must hear nothing.
TEST_F(HomeCareSequenceTest, ClearingTracksAtAHitEndsLoopsWithoutAnyStep) {
    mother->setAnimation(0, kIdleAnimation, true);
    mother->setAnimation(1, "home_4_erji_2", true);
    stepSeconds(0.5f);
    hitWith(kOilBottleTag);
    EXPECT_TRUE(stage.calls.empty());
    EXPECT_EQ("", playing(1));
    EXPECT_EQ("home_5_you_1", playing(0));
}

TEST_F(HomeCareSequenceTest, PrenatalMusicPlaysWhateverTheSwitchAndTheGameMusicOnlyWhenOn) {
    using Kind = engine::AudioEngine::EventKind;
    struct Case {
        bool switchOn;
        std::vector<Kind> kinds;
        std::string musicAfter;
    };
    // With the switch on, each change stops the music first and then preloads and plays, which
    // makes six events. With it off there is no stop before the prenatal music, and the call for
    // the game music only stops it, which leaves three events and no current music.
    const Case cases[] = {
        {true,
         {Kind::StopMusic, Kind::PreloadMusic, Kind::PlayMusic, Kind::StopMusic, Kind::PreloadMusic, Kind::PlayMusic},
         kGameMusic},
        {false, {Kind::PreloadMusic, Kind::PlayMusic, Kind::StopMusic}, ""},
    };
    for (const Case& c : cases) {
        // Also empties the list of events, so the kinds gathered below belong to this row alone.
        engine::AudioEngine::getInstance().reset();
        stage.musicOn = c.switchOn;
        sequence->playPrenatalMusic();
        EXPECT_EQ(kPrenatalMusic, engine::AudioEngine::getInstance().currentMusic().file);
        EXPECT_TRUE(engine::AudioEngine::getInstance().currentMusic().loop);
        sequence->playGameMusic();
        std::vector<Kind> kinds;
        for (const auto& e : engine::AudioEngine::getInstance().events()) kinds.push_back(e.kind);
        EXPECT_EQ(c.kinds, kinds) << c.switchOn;
        EXPECT_EQ(c.musicAfter, engine::AudioEngine::getInstance().currentMusic().file) << c.switchOn;
    }
}

}  // namespace
