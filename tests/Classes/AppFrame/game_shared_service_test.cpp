/*
 * Tests GameSharedService, the game's shared state, in four areas: timed sound preloading,
 * per-person keys in the saved store, partial and full resets, and calls whose effects are handed
 * over to the main loop. Time moves only through step(), so each test decides exactly which frame
 * an effect may appear in. The hand-over tests call the service, check that nothing has happened
 * yet, then step and look at what an Observer recorded.
 */
#include <atomic>
#include <thread>

#include "AppFrame/GameDataService.h"
#include "AppFrameFixture.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"

using engine::AudioEngine;
using engine::NotificationCenter;

namespace {
class GameSharedServiceTest : public AppFrameTest {
protected:
    GameSharedService* shared = GameSharedService::getGameInstance();

    // Filters the audio event log down to the effect preloads, in the order they were made, so
    // that a test can compare both the files and their sequence.
    std::vector<std::string> preloadedEffects() const {
        std::vector<std::string> out;
        for (const auto& e : AudioEngine::getInstance().events())
            if (e.kind == AudioEngine::EventKind::PreloadEffect) out.push_back(e.file);
        return out;
    }
};

// Observes one notification on a node of its own, noting the thread and the frame of each post.
struct Observer {
    // Registers a callback that captures this, so an Observer must stay at one address for its
    // whole life and must not be copied or moved. The retained node serves as the key under which
    // the destructor unregisters it.
    explicit Observer(const char* name) {
        node = engine::Node::create();
        node->retain();
        NotificationCenter::getInstance()->addObserver(
            node,
            [this](engine::Ref*) {
                ++posts;
                thread = std::this_thread::get_id();
                frame = engine::Director::getInstance()->getTotalFrames();
            },
            name);
    }
    ~Observer() {
        // Unregister first: the callback writes to members of this object, and the node must still
        // be held while it is used as the key.
        NotificationCenter::getInstance()->removeAllObservers(node);
        node->release();
    }
    engine::Node* node;
    int posts = 0;
    std::thread::id thread;
    uint64_t frame = 0;
};
// Ties a stage number to its setter and getter through member pointers, so one loop can cover all
// the stages. Both accessors take the person as their int argument.
struct StageFlag {
    int number;
    void (GameSharedService::*set)(bool, int);
    bool (GameSharedService::*get)(int) const;
};
const StageFlag kStageFlags[] = {
    {1, &GameSharedService::setIsPassLevelFirst, &GameSharedService::getIsPassLevelFirst},
    {2, &GameSharedService::setIsPassLevelSecond, &GameSharedService::getIsPassLevelSecond},
    {3, &GameSharedService::setIsPassLevelThird, &GameSharedService::getIsPassLevelThird},
    {4, &GameSharedService::setIsPassLevelFourth, &GameSharedService::getIsPassLevelFourth},
    {5, &GameSharedService::setIsPassLevelFifth, &GameSharedService::getIsPassLevelFifth},
    {6, &GameSharedService::setIsPassLevelSixth, &GameSharedService::getIsPassLevelSixth},
};
}  // namespace

TEST_F(GameSharedServiceTest, StartValues) {
    EXPECT_EQ(shared->getNotificationRootNode(), nullptr);
    EXPECT_EQ(shared->getSceneId(), 0);
    EXPECT_EQ(shared->getPeopleIndex(), 1);
    EXPECT_EQ(shared->getMiniGameLevelIndex(), 0);
    EXPECT_TRUE(shared->getIsPlayMusic());
    EXPECT_TRUE(shared->getShareNodes().empty());
    EXPECT_FALSE(shared->getRewardOffer().prepared);
}

TEST_F(GameSharedServiceTest, PreloadsTheMusicAtOnceThenOneEffectEveryTenthOfASecond) {
    shared->preloadSoundEffect();
    EXPECT_EQ(countAudio(AudioEngine::EventKind::PreloadMusic), 1);
    EXPECT_EQ(AudioEngine::getInstance().events().front().file, "game.mp3");
    EXPECT_TRUE(preloadedEffects().empty());

    // 6 frames make 0.1 s at 60 frames a second.
    step(5);
    EXPECT_TRUE(preloadedEffects().empty());
    // The sixth frame completes the first 0.1 s, so the first effect comes one interval after the
    // call and not at once.
    step(1);
    EXPECT_EQ(preloadedEffects(), std::vector<std::string>{"chuifeng.mp3"});
    // Ten more intervals of 6 frames bring the ten remaining effects, 11 in all after 66 frames.
    step(6 * 10);
    const std::vector<std::string> all = {"chuifeng.mp3", "main_button.mp3", "penwu.mp3",     "sub_button.mp3",
                                          "shower.mp3",   "jianzi.mp3",      "cheer.mp3",     "babycry.mp3",
                                          "icemaker.mp3", "xintiao.mp3",     "pour_water.mp3"};
    EXPECT_EQ(preloadedEffects(), all);

    auto* scheduler = director()->getScheduler();
    // The job is still scheduled after the last file, because it learns that the list has ended
    // only on its next run.
    EXPECT_TRUE(scheduler->isScheduled(&GameSharedService::preloadNextSound, shared));
    step(6);  // the twelfth run finds the end marker
    EXPECT_FALSE(scheduler->isScheduled(&GameSharedService::preloadNextSound, shared));
    // Another ten intervals would show a job that kept running or started the list again.
    step(60);
    EXPECT_EQ(preloadedEffects().size(), 11u);
}

TEST_F(GameSharedServiceTest, PassFlagsArePerStageAndPersonAndFlushed) {
    GameSharedService& service = *shared;
    for (const StageFlag& stage : kStageFlags) {
        SCOPED_TRACE(stage.number);
        (service.*stage.set)(true, 1);
        // For stage 2 and person 1 this gives LEVEL_2_PASSED_1.
        const std::string key = "LEVEL_" + std::to_string(stage.number) + "_PASSED_1";
        EXPECT_TRUE(reloadedStore().getBoolForKey(key)) << key << " must be flushed";
        EXPECT_TRUE((service.*stage.get)(1));
        // The flag was set for person 1 only, so person 2 must still read false.
        EXPECT_FALSE((service.*stage.get)(2));
        // Earlier stages were set by earlier passes of the outer loop, so only the later ones can
        // show that a setter wrote to the wrong key.
        for (const StageFlag& other : kStageFlags)
            if (other.number > stage.number) {
                EXPECT_FALSE((service.*other.get)(1)) << other.number;
            }
    }
    // The seventh stage has a getter but no row in the table, and setting the other six must not
    // turn it on for anyone.
    for (int person = 1; person <= 3; ++person) EXPECT_FALSE(shared->getIsPassLevelSeventh(person));
}

TEST_F(GameSharedServiceTest, ClothesKeysAreBuiltFromPrefixOrPersonAndFlushed) {
    // The number is appended to the prefix, giving a key that ends in NV_3.
    shared->setLockStatus(3, true, "TOV_DRESSED_UNLCOK_KUZI_NV_");
    // Here the person goes in front, as body1_ and then the prefix, and 4 is the stored value.
    shared->setSelectedDress(1, "TOV_DRESSED_UNLCOK_SHANGYI_NV_L_", 4);
    // The value comes first and the key's number second: 2 is stored under LevelIndexCarIn_3.
    // Swapping the arguments would still compile.
    shared->setLevelIndexCarIn(2, 3);
    engine::UserDefault& store = reloadedStore();
    EXPECT_TRUE(store.getBoolForKey("TOV_DRESSED_UNLCOK_KUZI_NV_3"));
    EXPECT_EQ(store.getIntegerForKey("body1_TOV_DRESSED_UNLCOK_SHANGYI_NV_L_"), 4);
    EXPECT_EQ(store.getIntegerForKey("LevelIndexCarIn_3"), 2);
    EXPECT_EQ(shared->getlevelIndexCarIn(3), 2);
    EXPECT_EQ(shared->getlevelIndexCarIn(1), 0);

    shared->setLockStatus(3, false, "TOV_DRESSED_UNLCOK_KUZI_NV_");
    // The default of true matters: a missing key would read as true, so this passes only if false
    // was really stored.
    EXPECT_FALSE(reloadedStore().getBoolForKey("TOV_DRESSED_UNLCOK_KUZI_NV_3", true));
}

TEST_F(GameSharedServiceTest, VideoCompletionFromAnotherThreadIsPostedOnTheLoopInALaterFrame) {
    Observer seen(kNotificationVideoCompleted);
    step();
    // Taken before the call, as the mark that the frame of the post must exceed.
    const uint64_t frameOfCall = director()->getTotalFrames();

    std::thread java([this] { shared->onVideoCompleted(); });
    // Joining first makes the check below meaningful: the call has returned on the other thread
    // and still nothing has been posted.
    java.join();
    EXPECT_EQ(seen.posts, 0) << "never posted on the calling thread";

    step();
    EXPECT_EQ(seen.posts, 1);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_GT(seen.frame, frameOfCall);
    // Further frames must not repeat the post, since one completion is worth exactly one.
    step(3);
    EXPECT_EQ(seen.posts, 1);
}

TEST_F(GameSharedServiceTest, EachOfManyConcurrentCompletionsPostsExactlyOnce) {
    Observer seen(kNotificationVideoCompleted);
    constexpr int kThreads = 4, kCallsEach = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < kCallsEach; ++i) shared->onVideoCompleted();
        });
    for (auto& t : threads) t.join();
    // A single step has to deliver all 4 * 25 = 100 completions, none lost between threads and
    // none merged. The plain int counter is enough because the posts are made on the loop's
    // thread.
    step();
    EXPECT_EQ(seen.posts, kThreads * kCallsEach);
}

TEST_F(GameSharedServiceTest, CompletionDuringAFrameWaitsForTheNextOne) {
    Observer seen(kNotificationVideoCompleted);
    // The outer task runs inside the first step and reports the completion from there. That report
    // must not join the frame already under way, so the count is 0 after one step and 1 after two.
    engine::HandOver::instance().post([this] { shared->onVideoCompleted(); });
    step();
    EXPECT_EQ(seen.posts, 0);
    step();
    EXPECT_EQ(seen.posts, 1);
}

TEST_F(GameSharedServiceTest, ResetPartKeepsTheGameStateAndResetAllDropsThePerson) {
    shared->setPeopleIndex(2);
    shared->setIsPlayMusic(false);
    shared->setSceneId(4);
    shared->setMiniGameLevelIndex(3);
    // The scratch is returned by reference, so these writes go straight into the service's own
    // state.
    shared->getStageScratch().step = 5;
    shared->getStageScratch().texts[1] = "juice";

    shared->resetPart();
    EXPECT_EQ(shared->getStageScratch().step, 0);
    EXPECT_TRUE(shared->getStageScratch().texts[1].empty());
    EXPECT_EQ(shared->getPeopleIndex(), 2);
    EXPECT_FALSE(shared->getIsPlayMusic());
    EXPECT_EQ(shared->getSceneId(), 4);
    EXPECT_EQ(shared->getMiniGameLevelIndex(), 3);

    shared->getStageScratch().tries = 2;
    shared->resetAll();
    // The full reset leaves person 0, which differs from the start value of 1 checked in
    // StartValues.
    EXPECT_EQ(shared->getPeopleIndex(), 0);
    EXPECT_EQ(shared->getStageScratch().tries, 0);
    EXPECT_FALSE(shared->getIsPlayMusic());
    EXPECT_EQ(shared->getSceneId(), 4);
}

TEST_F(GameSharedServiceTest, RewardOfferTextsAreCopied) {
    std::string icon = "http://x/icon.png";
    shared->setPreparedForRewardDownload(true);
    shared->setRewardInfoCorrect(true);
    shared->setRewardIconUrl(icon.c_str());
    shared->setRewardAppName("Cars");
    shared->setRewardAppID("42");
    // A null text is accepted and reads back as an empty string.
    shared->setRewardAppUrl(nullptr);
    // Changes the caller's buffer after the call. A service that had kept only the pointer would
    // now report a URL starting with X.
    icon[0] = 'X';
    const auto offer = shared->getRewardOffer();
    EXPECT_TRUE(offer.prepared);
    EXPECT_TRUE(offer.infoCorrect);
    EXPECT_EQ(offer.iconUrl, "http://x/icon.png");
    EXPECT_EQ(offer.appName, "Cars");
    EXPECT_EQ(offer.appId, "42");
    EXPECT_EQ(offer.appUrl, "");
}

TEST_F(GameSharedServiceTest, UncalledRewardsActOnTheLoop) {
    Observer fitness(kNotificationMarlowUnlockFitness);
    shared->unlockFitness();
    shared->addCoins();
    // Neither the notification nor the coins may take effect inside the call itself, and both
    // arrive with the next step.
    EXPECT_EQ(fitness.posts, 0);
    EXPECT_EQ(GameDataService::getGameInstance()->getCurrentCoins(), 0);
    step();
    EXPECT_EQ(fitness.posts, 1);
    EXPECT_EQ(GameDataService::getGameInstance()->getCurrentCoins(), 100);
    EXPECT_TRUE(engine::Log::contains("You've got 100 coins!"));

    // Nothing sets the pending reward kind, so the completion lands in the error branch.
    shared->onUnityAdsVideoCompleted();
    step();
    EXPECT_TRUE(engine::Log::contains("error: assertion failed: onUnityAdsVideoCompleted"));
    // The balance stays at the 100 from before, so a completion without a pending reward kind pays
    // nothing.
    EXPECT_EQ(GameDataService::getGameInstance()->getCurrentCoins(), 100);
}
