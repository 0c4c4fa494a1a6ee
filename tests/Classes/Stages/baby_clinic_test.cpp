// The baby clinic: its set-up behind the gate, the order of the tools, the readouts, the faces,
// the towels' wrap and pull-up, the video lock of towel 1 and the two ways the stage ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "AppFrame/KLImageLabelSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Classes/Stages/BabyClinicFixture.h"
#include "Classes/Stages/StagesFixture.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace BabyClinic;
using clinic_fixture::fingerShiftOnto;
using clinic_fixture::worldCentre;

namespace {

// Plays the baby clinic through its touches and checks where each step leaves the tools, the
// twins, the readouts and the saved flags. The stage hands out its tools in a fixed order
// (thermometer, tape, scale, bottle, then the towels), so a test about a later tool first plays
// the earlier ones through the helpers. A helper waits until the tool can be taken, grabs it, lets
// the prompts appear, moves it and lets go. Waits are counted in frames, with 1200 as the usual
// limit, so a step that never comes fails the test instead of hanging it.
constexpr int kPatience = 20 * 60;
// Setting this flag to true opens the gate in front of the clinic. Its number differs from the
// stage number 6 that the gate reports, so neither can be worked out from the other.
constexpr const char* kGateFlag = "LEVEL_4_MINI_1";

// Holds the shared steps of the clinic tests. An ASSERT inside a helper ends that helper alone:
// the failure is recorded, but the calling test goes on with its next line.
class ClinicTest : public StagesTest {
protected:
    void SetUp() override {
        StagesTest::SetUp();
        // The pictures have to exist before a scene is created, as the stage refuses to be made
        // without some of them.
        clinic_fixture::writePictures([this](const std::string& n, int w, int h) { picture(n, w, h); });
        GameSharedService::getGameInstance()->setPeopleIndex(1);
    }

    // Both flags are written on each call, even when false, so nothing stored earlier decides how
    // the stage opens. They go in before the scene is created because its set-up depends on them.
    TOV_BabyClinicSceneProbe open(bool gateOpen = true, bool towelUnlocked = false) {
        UserDefault::getInstance().setBoolForKey(kGateFlag, gateOpen);
        UserDefault::getInstance().setBoolForKey(kTowelUnlockKey, towelUnlocked);
        show(TOV_BabyClinicScene::createScene());
        return runningLayer<TOV_BabyClinicScene>();
    }
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // asked once more at the end, so a condition that counts its own calls must stay true once it
    // has become true.
    static bool waitFor(const std::function<bool()>& done, int frames = kPatience) {
        for (int i = 0; i < frames && !done(); ++i) step();
        return done();
    }
    // The tool lies on its home spot (or, before its first use, where it started), free to be taken.
    static bool onTray(TOV_BabyClinicSceneProbe s, int i) {
        KLTouchableSprite* t = s->getTool(i);
        // The table gives x as a share of the 640 wide screen and y in points, so 0.6 becomes 384.
        const Vec2 start(kTools[i].start.x * 640, kTools[i].start.y);
        const bool placed = t->getPosition().distance(s->getHomeSpot(i)) < 0.5f ||
                            t->getPosition().distance(start) < 0.5f;
        // The parent matters too: a tool in use can hang in another layer, where its position
        // would be measured from a different origin.
        return t->isVisible() && t->isTouchEnabled() && !s->isBusy() && t->getParent() == s->getTrayLayer() && placed;
    }
    // Grabs the tool, waits a frame for the prompts, then moves it by `shift` (or onto the twin's
    // prompt) in a few steps and lets go.
    void drag(TOV_BabyClinicSceneProbe s, int i, int twin, Vec2 shift = Vec2(), int moves = 4) {
        KLTouchableSprite* t = s->getTool(i);
        // Taken once, before the grab. The finger's path is built from this point and not from the
        // tool, whose picture and size may change while it is held.
        const Vec2 from = worldCentre(t);
        touch(1, from, TouchPhase::Began);
        step();
        // Worked out only after the step above, because the prompt it aims at does not exist until
        // the tool is held.
        if (twin != kNoTwin) shift = fingerShiftOnto(s, t, twin);
        for (int m = 1; m <= moves; ++m) {
            // With four moves the finger stands at 1/4, 2/4, 3/4 and 4/4 of the shift, so the
            // release below happens where the last move ended.
            touch(1, from + shift * (float(m) / moves), TouchPhase::Moved);
            step();
        }
        touch(1, from + shift, TouchPhase::Ended);
        step();
    }
    void useOn(TOV_BabyClinicSceneProbe s, int i, int twin) {
        ASSERT_TRUE(waitFor([&] { return onTray(s, i); })) << "tool " << i;
        drag(s, i, twin);
        // Either flag counts as a hit, so the check serves the first twin as well as the use that
        // completes the tool.
        ASSERT_TRUE(s->isTwinDone(twin) || s->isToolDone(i)) << "tool " << i << " missed twin " << twin;
    }
    // The second use goes to whichever twin was not first, so the default order is boy, then girl.
    void useOnBoth(TOV_BabyClinicSceneProbe s, int i, int first = kBoy) {
        useOn(s, i, first);
        useOn(s, i, first == kBoy ? kGirl : kBoy);
        // From the bottle on there is no wait. The bottle is marked done after a single twin, so
        // its flag would not tell that both have drunk.
        if (i < kBottle) {
            ASSERT_TRUE(waitFor([&] { return s->isToolDone(i); })) << "tool " << i;
        }
    }
    // The four readout tools on both twins, until towel 1 lies on the tray.
    void playToTowels(TOV_BabyClinicSceneProbe s) {
        for (int i : {kThermometer, kTape, kScale, kBottle}) useOnBoth(s, i);
        // Being on its spot is not enough: the running action shows that the towel has started to
        // pulse, so its arrival is complete.
        ASSERT_TRUE(waitFor([&] {
            return s->getTool(kTowel1)->getPosition().distance(s->getHomeSpot(kTowel1)) < 0.5f &&
                   s->getTool(kTowel1)->getNumberOfRunningActions() >= 1;
        }));
    }
    // Rounds the same way the readouts are compared, so 36.64 becomes 36.6 and text can be matched
    // with text.
    static std::string oneDecimal(float v) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", v);
        return text;
    }
    // This exact tint marks a tool whose turn has not come yet.
    static bool grey(const Sprite* s) { return s->getColor() == Color3B(50, 50, 50); }
};

}  // namespace

// A fresh stage offers one tool. The others are grey and fixed, except towel 2, which is ready but
// hidden off screen until towel 1 has been used.
TEST_F(ClinicTest, OpensFromItsStageCardAndLaysOutTheTrayWithOnlyTheThermometerLit) {
    ASSERT_NE(StoryStageScenes::getFactory(TOV_BabyClinicScene::kStageId), nullptr);
    // Set beforehand so that the check after opening shows the stage clearing a leftover win.
    miniGameUnlockState = kMiniGameUnlockWon;
    TOV_BabyClinicSceneProbe s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    EXPECT_EQ(s->getPopUpLayer()->getChildrenCount(), 0u) << "an open gate shows no pop-up";
    EXPECT_GE(java.count("showInmobi"), 2) << "set-up and enter";
    const float W = 640;
    struct Expect {
        int tool;
        Vec2 at;
        bool draggable, visible, white;
    };
    // At 1.5 times the width both towels start at x = 960, beyond the right edge, while the first
    // four tools are in view.
    for (const Expect& e :
         {Expect{kThermometer, {0.14f * W, 100}, true, true, true}, Expect{kTape, {0.35f * W, 100}, false, true, false},
          Expect{kScale, {0.6f * W, 100}, false, true, false}, Expect{kBottle, {0.85f * W, 110}, false, true, false},
          Expect{kTowel1, {1.5f * W, 100}, false, true, false}, Expect{kTowel2, {1.5f * W, 100}, true, false, true}}) {
        KLTouchableSprite* t = s->getTool(e.tool);
        EXPECT_EQ(t->getPosition(), e.at) << e.tool;
        EXPECT_EQ(t->isTouchEnabled(), e.draggable) << e.tool;
        EXPECT_EQ(t->isVisible(), e.visible) << e.tool;
        EXPECT_EQ(grey(t), !e.white) << e.tool;
    }
    EXPECT_EQ(s->getTool(kBottle)->getTag(), kBottleTag);
    // The scale starts at 0.6 of the width (384) but goes home to 0.68 (435.2); this is why onTray
    // accepts either spot.
    EXPECT_EQ(s->getHomeSpot(kScale), Vec2(0.68f * W, 100));
    EXPECT_NE(s->getTool(kTowel1)->getChildByTag(kVideoBadgeTag), nullptr);
    EXPECT_GE(s->getTool(kThermometer)->getNumberOfRunningActions(), 1u) << "the lit tool pulses";
    EXPECT_FALSE(s->getDoneItem()->isVisible());
    // The targets are drawn from a range that includes its lower end and excludes its upper one.
    EXPECT_GE(s->getTemperatureTarget(), TOV_BabyClinicScene::kMinTemperature);
    EXPECT_LT(s->getTemperatureTarget(), TOV_BabyClinicScene::kMaxTemperature);
    EXPECT_GE(s->getWeightTarget(), TOV_BabyClinicScene::kMinWeight);
    EXPECT_LT(s->getWeightTarget(), TOV_BabyClinicScene::kMaxWeight);
}

// The stage goes on living beneath its gate: faces blink and a finished video counts. Coming back
// after a won challenge replaces the gate with the doctor's talk.
TEST_F(ClinicTest, ClosedGateCoversTheLiveStageAndAVideoUnderItStillUnlocksTheTowel) {
    TOV_BabyClinicSceneProbe s = open(false);
    ASSERT_EQ(s->getPopUpLayer()->getChildrenCount(), 1u);
    TOV_GoToMiniGameTipLayerProbe gate = dynamic_cast<TOV_GoToMiniGameTipLayer*>(s->getPopUpLayer()->getChildren().at(0));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getStage(), 6);
    // The table begins at the first gated stage, so the stage number has to be shifted before it
    // is used as an index.
    EXPECT_EQ(MinigameGateGameIds[gate->getStage() - kFirstGatedStage], kMiniGameJump);
    step(framesFor(3.5));
    EXPECT_TRUE(shows(s->getFace(kBoy), kBoyBlink.frames[2])) << "the faces blink beneath the gate";

    GameSharedService::getGameInstance()->onVideoCompleted();
    step(2);
    EXPECT_EQ(s->getTool(kTowel1)->getChildByTag(kVideoBadgeTag), nullptr);
    EXPECT_TRUE(reloadedStore().getBoolForKey(kTowelUnlockKey));
    // Removing the lock does not make the towel due; it must also wait for the bottle.
    EXPECT_FALSE(s->getTool(kTowel1)->isTouchEnabled()) << "not before the bottle is done";

    // The challenge is won elsewhere; the stage runs again and the gate opens.
    director()->pushScene(Scene::create());
    step(2);
    // Both values change while another scene covers the clinic, so it is the return through
    // popScene that makes the stage notice them.
    UserDefault::getInstance().setBoolForKey(kGateFlag, true);
    miniGameUnlockState = kMiniGameUnlockWon;
    director()->popScene();
    ASSERT_TRUE(waitFor([&] {
        for (Node* n : s->getPopUpLayer()->getChildren())
            if (dynamic_cast<TOV_WelcomePeopleTalk*>(n)) return true;
        return false;
    }));
    // The win is used up once the stage has reacted, so it cannot open something a second time.
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
}

// Goes girl first, then boy, the reverse of the usual helper order, so that nothing can rely on
// the boy being first.
TEST_F(ClinicTest, TemperatureReadingsEndExactlyOnTheirOwnTargetsEitherTwinFirst) {
    TOV_BabyClinicSceneProbe s = open();
    for (int twin : {kGirl, kBoy}) {
        ASSERT_TRUE(waitFor([&] { return onTray(s, kThermometer); }));
        // Kept before the drag, because the field holds a new target once this reading is over.
        const float target = s->getTemperatureTarget();
        KLTouchableSprite* t = s->getTool(kThermometer);
        // Grabs the tool just to see the prompts and lets go in place. On the first pass both
        // twins have one; on the second, the girl is done and only the boy has.
        touch(1, worldCentre(t), TouchPhase::Began);
        step();
        // A twin already done gets no prompt, so the tool cannot be used on it twice.
        EXPECT_EQ(s->getPrompt(kGirl) != nullptr, twin == kGirl);
        EXPECT_NE(s->getPrompt(kBoy), nullptr);
        touch(1, worldCentre(t), TouchPhase::Ended);
        step();
        ASSERT_TRUE(waitFor([&] { return onTray(s, kThermometer); }));
        drag(s, kThermometer, twin);
        EXPECT_EQ(s->getCurrentTwin(), twin);
        // The limits are tight on purpose: counting must start within 30 frames and end within
        // 120, so a slow reading fails here.
        ASSERT_TRUE(waitFor([&] { return s->isTemperatureCounting(); }, 30));
        ASSERT_NE(s->getTemperatureBoard(), nullptr);
        ASSERT_TRUE(waitFor([&] { return !s->isTemperatureCounting(); }, 120));
        EXPECT_EQ(s->getReadoutText(), oneDecimal(target));
        EXPECT_EQ(s->getTemperatureLabel()->getText(), oneDecimal(target));
        // The board stands at x = 224 for the boy and 441.6 for the girl.
        const float x = (twin == kBoy ? 0.35f : 0.69f) * 640;
        EXPECT_FLOAT_EQ(s->getTemperatureBoard()->getPosition().x, x);
        EXPECT_NE(s->getTemperatureTarget(), target) << "the next reading has a target of its own";
    }
    ASSERT_TRUE(waitFor([&] { return s->isToolDone(kThermometer); }));
    EXPECT_FALSE(s->getTool(kThermometer)->isTouchEnabled());
    EXPECT_FALSE(grey(s->getTool(kTape)));
    EXPECT_TRUE(s->getTool(kTape)->isTouchEnabled());
}

// Guards the overlap of two readings: the removal due for the first board must not take away the
// second one or its label.
TEST_F(ClinicTest, ASecondReadingStartedWhileTheFirstBoardFadesCountsOnABoardThatStays) {
    TOV_BabyClinicSceneProbe s = open();
    useOn(s, kThermometer, kBoy);
    ASSERT_TRUE(waitFor([&] { return s->isTemperatureCounting(); }, 30));
    // Kept for comparing addresses only; the board it points to is gone after the next reading
    // begins.
    Sprite* first = s->getTemperatureBoard();
    ASSERT_TRUE(waitFor([&] { return !s->isTemperatureCounting(); }, 120));
    // Straight back on the girl, well inside the old board's 1.3 s.
    useOn(s, kThermometer, kGirl);
    ASSERT_TRUE(waitFor([&] { return s->isTemperatureCounting(); }, 30));
    ASSERT_NE(s->getTemperatureBoard(), nullptr);
    EXPECT_NE(s->getTemperatureBoard(), first);
    // Boards are recognised by their picture among the tray's children, so one that was merely
    // dropped from the stage's field would still be counted.
    int boards = 0;
    for (Node* n : s->getTrayLayer()->getChildren()) boards += shows(dynamic_cast<Sprite*>(n), "zgbb_tool_sz_10.png");
    EXPECT_EQ(boards, 1) << "the fading board went at once";
    Sprite* second = s->getTemperatureBoard();
    const float target = s->getTemperatureTarget();
    ASSERT_TRUE(waitFor([&] { return !s->isTemperatureCounting(); }, 120));
    EXPECT_EQ(s->getTemperatureBoard(), second);
    EXPECT_EQ(second->getParent(), s->getTrayLayer());
    EXPECT_EQ(s->getTemperatureLabel()->getText(), oneDecimal(target));
    // Longer than the board's 1.3 s, so both pointers must have been reset to null by now.
    step(framesFor(1.5));
    EXPECT_EQ(s->getTemperatureBoard(), nullptr) << "the board goes 1.3 s after its reading";
    EXPECT_EQ(s->getTemperatureLabel(), nullptr);
}

TEST_F(ClinicTest, AMissedDropSendsTheToolHomeAndAToolNotDueIgnoresTheFinger) {
    TOV_BabyClinicSceneProbe s = open();
    const Vec2 tapeAt = s->getTool(kTape)->getPosition();
    // The tape is not due yet, so a full drag leaves it in place and brings up no prompts.
    drag(s, kTape, kNoTwin, Vec2(0, 300));
    EXPECT_EQ(s->getTool(kTape)->getPosition(), tapeAt);
    EXPECT_EQ(s->getPrompt(kBoy), nullptr);

    KLTouchableSprite* t = s->getTool(kThermometer);
    // The shift carries the thermometer clear of both twins, which makes the release a miss.
    drag(s, kThermometer, kNoTwin, Vec2(250, 700));
    EXPECT_EQ(s->getPrompt(kBoy), nullptr) << "the prompts go with the finger";
    EXPECT_TRUE(shows(t, kTools[kThermometer].picture));
    step(framesFor(TOV_BabyClinicScene::kReturnSeconds) + 1);
    EXPECT_TRUE(onTray(s, kThermometer));
    EXPECT_EQ(t->getNumberOfRunningActions(), 0u) << "no pulse after a miss";
    EXPECT_FALSE(s->isTwinDone(kBoy));
    EXPECT_FALSE(s->isTwinDone(kGirl));
    // The miss must not have used up the tool, so it still works on a twin.
    useOn(s, kThermometer, kBoy);
}

TEST_F(ClinicTest, TheTapeSweepsTheTwinItWasPutOnAndStaysHiddenAfterItsSecondUse) {
    TOV_BabyClinicSceneProbe s = open();
    useOnBoth(s, kThermometer);
    useOn(s, kTape, kGirl);
    // A full sweep on the girl with the boy's still at 0 shows that the tape measures the twin it
    // was put on.
    ASSERT_TRUE(waitFor([&] { return s->getSweep(kGirl)->getPercentage() >= 100; }, 90));
    EXPECT_EQ(s->getSweep(kBoy)->getPercentage(), 0);
    EXPECT_FALSE(s->getTool(kTape)->isVisible());
    // Counted just before the boy's turn, so the one extra child found later can be put down to
    // his measuring.
    const size_t boyChildren = s->getFront(kBoy)->getChildrenCount();
    useOn(s, kTape, kBoy);
    EXPECT_TRUE(waitFor([&] { return s->getSweep(kBoy)->getPercentage() >= 100; }, 90));
    step(framesFor(0.2));
    EXPECT_EQ(s->getFront(kBoy)->getChildrenCount(), boyChildren + 1) << "the length picture comes up on the boy";
    ASSERT_TRUE(waitFor([&] { return s->isToolDone(kTape); }));
    EXPECT_FALSE(s->getTool(kTape)->isVisible());
    EXPECT_TRUE(s->getTool(kScale)->isTouchEnabled());
    // Waits a further 120 frames in case a late action of the second use shows the tape again.
    step(120);
    EXPECT_FALSE(s->getTool(kTape)->isVisible());
}

// Each weighing has its own target, and the scale has to lose its readout before it rests on the
// tray.
TEST_F(ClinicTest, WeighingsEndOnTheirTargetsAndTheScaleThenRestsOnItsOwnSpot) {
    TOV_BabyClinicSceneProbe s = open();
    useOnBoth(s, kThermometer);
    useOnBoth(s, kTape);
    for (int twin : {kBoy, kGirl}) {
        ASSERT_TRUE(waitFor([&] { return onTray(s, kScale); }));
        const float target = s->getWeightTarget();
        drag(s, kScale, twin);
        // The scale moves to another layer so that the twin is drawn on top of it; until it
        // returns to the tray layer, onTray stays false.
        EXPECT_EQ(s->getTool(kScale)->getParent(), s->getContentLayer()) << "beneath the twins";
        ASSERT_TRUE(waitFor([&] { return s->isWeightCounting(); }, 60));
        ASSERT_TRUE(waitFor([&] { return !s->isWeightCounting(); }, 600));
        EXPECT_EQ(s->getReadoutText(), oneDecimal(target));
        EXPECT_EQ(s->getWeightLabel()->getText(), oneDecimal(target));
    }
    ASSERT_TRUE(waitFor([&] { return s->isToolDone(kScale); }));
    // This is the home spot at 435.2 and not the starting spot at 384, so the scale must have been
    // sent home after use.
    EXPECT_EQ(s->getTool(kScale)->getPosition(), Vec2(0.68f * 640, 100));
    EXPECT_EQ(s->getTool(kScale)->getChildrenCount(), 0u) << "the readout went with the weighing";
    EXPECT_TRUE(s->getTool(kBottle)->isTouchEnabled());
}

// Follows the bottle from one twin to the other, then the cleared tray with a towel that is due
// but still locked.
TEST_F(ClinicTest, OnlyTheTwinGivenTheBottleDrinksAndBothBottlesClearTheTray) {
    TOV_BabyClinicSceneProbe s = open();
    for (int i : {kThermometer, kTape, kScale}) useOnBoth(s, i);
    useOn(s, kBottle, kGirl);
    // Both drinking pictures are accepted for the girl, since the exact frame shown at 0.35 s is
    // not the point here.
    step(framesFor(0.35));
    EXPECT_TRUE(shows(s->getFace(kGirl), kGirlDrink.frames[0]) || shows(s->getFace(kGirl), kGirlDrink.frames[1]));
    EXPECT_FALSE(shows(s->getFace(kBoy), kBoyDrink.frames[1]));
    step(framesFor(2.2));
    // The bottle counts as done after the first twin, yet it can still be given to the other one
    // below.
    EXPECT_TRUE(s->isToolDone(kBottle));
    step(framesFor(3.2));
    EXPECT_FALSE(shows(s->getFace(kGirl), kGirlDrink.frames[1])) << "blinking again";
    useOn(s, kBottle, kBoy);
    ASSERT_TRUE(waitFor([&] { return s->getTool(kTowel1)->getPosition().distance(s->getHomeSpot(kTowel1)) < 0.5f; }));
    // The used tools leave to the left, at x = -960, before the towel takes the empty tray.
    for (int i : {kThermometer, kTape, kScale, kBottle})
        EXPECT_FLOAT_EQ(s->getTool(i)->getPosition().x, -1.5f * 640) << i;
    KLTouchableSprite* towel = s->getTool(kTowel1);
    EXPECT_FALSE(grey(towel));
    // White and pulsing but not draggable: the towel's turn has come, and the video lock alone
    // holds it back. The done button offers the way past it.
    EXPECT_FALSE(towel->isTouchEnabled()) << "locked behind the video";
    EXPECT_GE(towel->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(s->getDoneItem()->isVisible());

    tapNode(towel);
    EXPECT_EQ(java.count("loadRewardedVideo"), 1);
    // The request alone unlocks nothing; the completion reported here does.
    GameSharedService::getGameInstance()->onVideoCompleted();
    step(2);
    EXPECT_EQ(towel->getChildByTag(kVideoBadgeTag), nullptr);
    EXPECT_TRUE(towel->isTouchEnabled());
    EXPECT_TRUE(reloadedStore().getBoolForKey(kTowelUnlockKey));
    // With the towel usable, the stage is to be finished through the towels, so the button goes
    // away again.
    EXPECT_FALSE(s->getDoneItem()->isVisible());
}

// The early way out: the stage is saved as passed and shown without wrapping and without balloons.
TEST_F(ClinicTest, TheDoneButtonEndsALockedStageAtOnceWithTheTwinsUnwrapped) {
    TOV_BabyClinicSceneProbe s = open();
    playToTowels(s);
    // Fetched while the stage is still running, because the probe should not be asked after the
    // scene has changed.
    Layer* twins = s->getTwinsLayer();
    tapNode(s->getDoneItem());
    step(2);
    EXPECT_EQ(effectsPlayed("sub_button.mp3"), 1);
    auto* display = runningLayer<TOV_DisplayScene>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 6);
    EXPECT_TRUE(reloadedStore().getBoolForKey("LEVEL_6_PASSED_1"));
    // A parent after the change shows that the display took over this very layer rather than
    // building new twins.
    EXPECT_NE(twins->getParent(), nullptr) << "the twins went over to the display";
    for (Node* n : director()->getRunningScene()->getChildren())
        EXPECT_EQ(dynamic_cast<UI_CheerfulBalloon*>(n), nullptr);
}

// Covers both towel phases: first each is put round a twin, then each is pulled up, and the stage
// ends when both are up.
TEST_F(ClinicTest, TowelsWrapInOrderAndArePulledStraightUpBeforeTheBalloonsRiseOnce) {
    TOV_BabyClinicSceneProbe s = open(true, true);
    playToTowels(s);
    Layer* content = s->getContentLayer();
    KLTouchableSprite* towel1 = s->getTool(kTowel1);
    KLTouchableSprite* towel2 = s->getTool(kTowel2);
    EXPECT_EQ(towel1->getChildByTag(kVideoBadgeTag), nullptr);
    EXPECT_TRUE(towel1->isTouchEnabled());
    EXPECT_FALSE(s->getDoneItem()->isVisible());
    EXPECT_FALSE(towel2->isVisible());

    useOn(s, kTowel1, kBoy);
    EXPECT_EQ(towel1->getParent(), s->getContentLayer());
    EXPECT_TRUE(shows(towel1, "hs_bz_1.png"));
    // Towel 2 appears and comes in only after towel 1 is in use, so it has to be both visible and
    // on its spot before the drag.
    ASSERT_TRUE(
        waitFor([&] { return towel2->isVisible() && towel2->getPosition().distance(s->getHomeSpot(kTowel2)) < 0.5f; }));
    EXPECT_TRUE(s->isWrapPhase());
    drag(s, kTowel2, kGirl);
    EXPECT_TRUE(s->isTwinDone(kGirl));
    // The end of the wrapping phase changes what a drag means: from here on the towels move
    // upwards instead of being aimed at a twin.
    ASSERT_TRUE(waitFor([&] { return !s->isWrapPhase(); }));
    EXPECT_NE(s->getPrompt(kBoy), nullptr) << "a finger on each wrapped twin";
    EXPECT_NE(s->getPrompt(kGirl), nullptr);

    // Pushed down and sideways, the towel keeps to its line and its column.
    const Vec2 wrapped = towel1->getPosition();
    // The finger moves 80 to the side and 100 down. The towel may follow neither, so x stays equal
    // and y does not fall below where it was wrapped.
    drag(s, kTowel1, kNoTwin, Vec2(80, -100));
    EXPECT_FLOAT_EQ(towel1->getPosition().x, wrapped.x);
    EXPECT_GE(towel1->getPosition().y, wrapped.y);
    EXPECT_FALSE(s->isTowelUp(kBoy));
    EXPECT_EQ(s->getPrompt(kBoy), nullptr) << "no finger after a drag that lifted nothing";
    EXPECT_EQ(s->getPrompt(kGirl), nullptr);

    // Both pulled in quick succession: both arrivals see both towels up.
    drag(s, kTowel2, kNoTwin, Vec2(0, 120), 2);
    // Two moves each keep the pulls close together, so the first towel may still be on its way
    // when the second is let go.
    drag(s, kTowel1, kNoTwin, Vec2(0, 120), 2);
    EXPECT_TRUE(s->isTowelUp(kBoy));
    EXPECT_TRUE(s->isTowelUp(kGirl));
    step(framesFor(0.5));
    int balloons = 0;
    for (Node* n : director()->getRunningScene()->getChildren())
        balloons += dynamic_cast<UI_CheerfulBalloon*>(n) != nullptr;
    // Each towel's arrival finds both towels up, so without a guard against the second arrival
    // there would be two balloons.
    EXPECT_EQ(balloons, 1);
    Layer* twins = s->getTwinsLayer();
    ASSERT_TRUE(waitFor([&] { return runningLayer<TOV_DisplayScene>() != nullptr; }));
    EXPECT_TRUE(reloadedStore().getBoolForKey("LEVEL_6_PASSED_1"));
    EXPECT_NE(twins->getParent(), nullptr);
    EXPECT_EQ(towel1->getParent(), content) << "the display shows the twins wrapped";
}

// Each piece without which a child could not play the stage through: a tool of the tray, a twin
// (where every tool goes) or the arrow that shows where a tool goes.
TEST_F(ClinicTest, AMissingPieceRefusesTheStageWithALogLineAndTheMapComesInstead) {
    // Pairs a picture to take away with the log line its absence must cause; both twins share one
    // line.
    struct Piece {
        const char* file;
        const char* line;
    };
    const Piece pieces[] = {
        {"zgbb_xzt_np.png", "clinic: tool 3 (zgbb_xzt_np.png) could not be made"},
        {"body_boy_1.png", "clinic: the twins' pictures are missing"},
        {"body_girl_1.png", "clinic: the twins' pictures are missing"},
        {"common/ui_jt.png", "clinic: the prompt arrow common/ui_jt.png is missing"},
    };
    TextureCache* cache = TextureCache::getInstance();
    const bool placeholders = cache->arePlaceholdersEnabled();
    cache->setPlaceholdersEnabled(false);
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.file);
        // Writes the full set again for each row, so that exactly one picture is missing and the
        // previous row's file is back.
        clinic_fixture::writePictures([this](const std::string& n, int w, int h) { picture(n, w, h); });
        std::filesystem::remove(_resources + piece.file);
        cache->removeTextureForKey(piece.file);  // read by an earlier row
        // An empty log ensures that the line found below comes from this row.
        Log::clear();
        EXPECT_EQ(TOV_BabyClinicScene::create(), nullptr);
        EXPECT_TRUE(Log::contains(piece.line));
        // create() returns null on failure, while createScene() must still hand over a scene that
        // can be shown.
        Scene* scene = TOV_BabyClinicScene::createScene();  // the stage map's scene instead
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(Log::contains("clinic stage: the stage could not be set up; back to the stage map"));
        for (Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<TOV_BabyClinicScene*>(child), nullptr);
    }
    cache->setPlaceholdersEnabled(placeholders);
}

// While held, a tool shows its dragged picture with that picture's whole size; a tool that has
// none keeps its tray picture. Let go, each shows its tray picture again.
TEST_F(ClinicTest, AHeldToolShowsItsDraggedPictureOrKeepsItsTrayPicture) {
    TOV_BabyClinicSceneProbe s = open(true, true);
    for (int i : {kThermometer, kTape, kScale, kBottle, kTowel1}) {
        SCOPED_TRACE(kTools[i].picture);
        ASSERT_TRUE(waitFor([&] { return onTray(s, i); }));
        KLTouchableSprite* t = s->getTool(i);
        // A null dragged picture in the table means that the tool keeps its tray picture.
        const char* held = kTools[i].draggedPicture ? kTools[i].draggedPicture : kTools[i].picture;
        touch(1, worldCentre(t), TouchPhase::Began);
        step();
        EXPECT_TRUE(shows(t, held));
        // The size must change together with the texture; otherwise the held picture would be cut
        // or stretched to the tray picture's size.
        EXPECT_EQ(t->getContentSize(), t->getTexture()->getContentSize());
        touch(1, worldCentre(t), TouchPhase::Ended);
        step(framesFor(TOV_BabyClinicScene::kReturnSeconds) + 2);
        EXPECT_TRUE(shows(t, kTools[i].picture)) << "back on the tray";
        // Using the tool on both twins makes the next one due. Towel 1 is the last in the list, so
        // it does not have to be used.
        if (i != kTowel1) useOnBoth(s, i);
    }
}

namespace {

// Adds world-space checks, so that tools hanging in a twin, the tray or the content layer can be
// compared with one another.
class ClinicPlacementTest : public ClinicTest {
protected:
    // The first child of `parent` at z-order `z` that is a plain picture, not a sweep or label.
    static Sprite* pictureAt(Node* parent, int z, const Node* besides = nullptr) {
        for (Node* n : parent->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(n);
            // Pass a node as besides to skip it when it shares the z-order with the picture
            // wanted; number labels are skipped by their type.
            if (sprite && n != besides && n->getLocalZOrder() == z && !dynamic_cast<KLImageLabelSprite*>(n))
                return sprite;
        }
        return nullptr;
    }
    static void expectAt(const Node* node, const Vec2& world, const char* what) {
        // A position counts from the parent's origin, so it is converted through the parent. The
        // tolerance of 0.05 allows for rounding in the conversions.
        const Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        EXPECT_NEAR(at.x, world.x, 0.05f) << what;
        EXPECT_NEAR(at.y, world.y, 0.05f) << what;
    }
};

}  // namespace

// Every tool put on a twin, in the order a child plays them: where it comes to rest (in the twin's
// front picture, the thermometer from the prompt it was aimed at), its scale there, and where the
// readouts it brings stand: the temperature board and its label, the weight label and unit, the
// length picture.
TEST_F(ClinicPlacementTest, EachToolAndReadoutComesToRestWhereItsStepSays) {
    // Runs all rows on one stage, each leaving it ready for the next, so their order is the order
    // of play and cannot be changed freely.
    TOV_BabyClinicSceneProbe s = open(true, true);
    const float W = 640, H = 960;
    // The moment of the hit: the prompt's place on screen and the tool's height.
    struct Aim {
        // Recorded while the tool is held, because the prompt is gone and the picture may be
        // smaller by the time the resting place is checked.
        Vec2 prompt;
        float height = 0;
    };
    using Place = std::function<Vec2(int twin, const Aim&)>;
    // One step of play: when it can begin, when it is finished, and where the tool must then be.
    struct Row {
        const char* what;
        int tool, twin;
        bool pull;  // a pull-up of a wrapped towel, not a placing
        std::function<bool()> ready, settled;
        Place place;  // world point
        float scale;
        std::function<void(int twin, const Aim&)> readouts;
    };
    auto inFront = [s](int twin, const Vec2& p) { return s->getFront(twin)->convertToWorldSpace(p); };
    auto frontSize = [s](int twin) { return s->getFront(twin)->getContentSize(); };
    auto onTrayNow = [s](int tool) { return [s, tool] { return onTray(s, tool); }; };
    // A condition that counts its own calls: waitFor asks once per frame, so it turns true after
    // the given time. Each row owns its copy of the counter, so rows do not share their progress.
    auto after = [](double seconds) {
        return [n = 0, frames = framesFor(seconds) + 1]() mutable { return ++n > frames; };
    };
    KLTouchableSprite* towel2 = s->getTool(kTowel2);
    const Place thermometerSpot = [s](int twin, const Aim& a) {
        // The boy's thermometer is measured in his back picture and the girl's in her front one.
        // The offset is added in that picture's own space: with a tool 100 high it is 54 across
        // and 8 - 45 = -37 up.
        Sprite* body = twin == kBoy ? s->getBack(twin) : s->getFront(twin);
        return body->convertToWorldSpace(body->convertToNodeSpace(a.prompt) + Vec2(54, 8 - 0.45f * a.height));
    };
    // The tape hangs from a fixed top, so its centre depends on its height: 100 high puts it at y
    // = 450 - 50 = 400.
    const Place tapeSpot = [inFront](int twin, const Aim& a) { return inFront(twin, Vec2(297, 450 - a.height / 2)); };
    const Place frontCentre = [inFront, frontSize](int twin, const Aim&) {
        return inFront(twin, Vec2(frontSize(twin).width / 2, frontSize(twin).height / 2));
    };
    const Place bottleSpot = [inFront](int twin, const Aim&) { return inFront(twin, Vec2(194, 258)); };
    // The x is a share of the twin's front width and y is in points, so wrapping and pulling up
    // differ in y alone: -30 and 40 for the boy.
    auto towelSpot = [inFront, frontSize](float share, float y) {
        return Place([inFront, frontSize, share, y](int twin, const Aim&) {
            return inFront(twin, Vec2(share * frontSize(twin).width, y));
        });
    };
    const auto board = [s, W, H](int twin, const Aim&) {
        // The board moves in, so its place is compared only after its actions have ended.
        ASSERT_TRUE(waitFor(
            [s] { return s->getTemperatureBoard() && s->getTemperatureBoard()->getNumberOfRunningActions() == 0; },
            framesFor(0.5)));
        Sprite* b = s->getTemperatureBoard();
        expectAt(b, s->getTrayLayer()->convertToWorldSpace(Vec2((twin == kBoy ? 0.35f : 0.69f) * W, 0.63f * H)), "board");
        const Size size = b->getContentSize();
        // The label's x scales with the board: on a board 144 wide it is 5, and the height is 6
        // above the middle.
        expectAt(s->getTemperatureLabel(), b->convertToWorldSpace(Vec2(size.width * 5 / 144, size.height / 2 + 6)),
                 "temperature label");
        EXPECT_FLOAT_EQ(s->getTemperatureLabel()->getScale(), 0.8f);
    };
    const auto weight = [s](int, const Aim&) {
        KLTouchableSprite* scale = s->getTool(kScale);
        ASSERT_NE(s->getWeightLabel(), nullptr);
        EXPECT_EQ(s->getWeightLabel()->getPosition(), Vec2(220, 56));
        // The unit has no getter, so it is looked up as the other picture at the label's z-order.
        Sprite* unit = pictureAt(scale, s->getWeightLabel()->getLocalZOrder(), s->getWeightLabel());
        ASSERT_NE(unit, nullptr) << "the weight unit";
        EXPECT_EQ(unit->getPosition(), Vec2(277, 56));
    };
    const auto length = [s](int twin, const Aim& a) {
        KLTouchableSprite* tape = s->getTool(kTape);
        // Measured from the tape itself, which is hidden by now but still where it was used: with
        // a height of 100 the point is (-56, 62) in the tape's space.
        const Vec2 from = tape->convertToWorldSpace(Vec2(-56, a.height - 38));
        Sprite* picture = nullptr;
        // The assignment inside the condition is meant: it keeps the picture that ended the wait.
        ASSERT_TRUE(waitFor([&] { return (picture = pictureAt(s->getFront(twin), 5)) != nullptr; }, framesFor(1.5)));
        step(framesFor(0.3) + 1);  // grown in
        expectAt(picture, from, "length picture");
        EXPECT_FLOAT_EQ(picture->getScale(), 1);
    };
    // The second thermometer row also waits for the first board to go; otherwise the old board
    // would satisfy its finished condition at once.
    const Row rows[] = {
        {"thermometer, boy", kThermometer, kBoy, false, onTrayNow(kThermometer),
         [s] { return s->getTemperatureBoard() != nullptr; }, thermometerSpot, 1, board},
        {"thermometer, girl", kThermometer, kGirl, false,
         [s] { return onTray(s, kThermometer) && !s->getTemperatureBoard(); },
         [s] { return s->getTemperatureBoard() != nullptr; }, thermometerSpot, 1, board},
        {"tape, boy", kTape, kBoy, false, onTrayNow(kTape), [s] { return !s->getTool(kTape)->isVisible(); }, tapeSpot,
         1, length},
        {"tape, girl", kTape, kGirl, false, onTrayNow(kTape), [s] { return !s->getTool(kTape)->isVisible(); }, tapeSpot,
         1, length},
        {"scale, boy", kScale, kBoy, false, onTrayNow(kScale), [s] { return s->getWeightLabel() != nullptr; },
         frontCentre, 0.8f, weight},
        {"scale, girl", kScale, kGirl, false, onTrayNow(kScale), [s] { return s->getWeightLabel() != nullptr; },
         frontCentre, 0.8f, weight},
        {"bottle, boy", kBottle, kBoy, false, onTrayNow(kBottle), after(0.3), bottleSpot, 1, nullptr},
        {"bottle, girl", kBottle, kGirl, false, onTrayNow(kBottle), after(0.3), bottleSpot, 0.8f, nullptr},
        {"towel 1, wrapping the boy", kTowel1, kBoy, false, onTrayNow(kTowel1), after(0.3), towelSpot(0.485f, -30), 1,
         nullptr},
        {"towel 2, wrapping the girl", kTowel2, kGirl, false,
         [s, towel2] { return towel2->isVisible() && towel2->getPosition().distance(s->getHomeSpot(kTowel2)) < 0.5f; },
         after(0.3), towelSpot(0.51f, -10), 0.9f, nullptr},
        {"towel 1, pulled up", kTowel1, kBoy, true, [s] { return !s->isWrapPhase(); }, after(0.3),
         towelSpot(0.485f, 40), 1, nullptr},
        // A drag starts at scale 1, so a pulled-up towel keeps it.
        {"towel 2, pulled up", kTowel2, kGirl, true, [] { return true; }, after(0.3), towelSpot(0.51f, 35), 1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(waitFor(row.ready)) << "the tool never came to be taken";
        KLTouchableSprite* tool = s->getTool(row.tool);
        Aim aim;
        // Grab, let the prompts come, note the aim, carry it there in four moves, let go.
        const Vec2 from = worldCentre(tool);
        touch(1, from, TouchPhase::Began);
        step();
        // A wrapped towel has no twin to aim at, so it is pulled 120 straight up; a placing is
        // aimed at the prompt, which is there by now.
        const Vec2 shift = row.pull ? Vec2(0, 120) : fingerShiftOnto(s, tool, row.twin);
        if (!row.pull) {
            ASSERT_NE(s->getPrompt(row.twin), nullptr) << "no prompt over the twin";
            // The prompt's place is stored in world space, as the resting places are worked out in
            // other nodes than the tray layer.
            aim = Aim{s->getTrayLayer()->convertToWorldSpace(s->getPrompt(row.twin)->getPosition()),
                      tool->getContentSize().height};
        }
        for (int m = 1; m <= 4; ++m) {
            touch(1, from + shift * (m / 4.0f), TouchPhase::Moved);
            step();
        }
        touch(1, from + shift, TouchPhase::Ended);
        step();
        // Two seconds at most; a step that never settles ends the test here, before a
        // half-finished position is compared.
        ASSERT_TRUE(waitFor(row.settled, framesFor(2))) << "the step never finished";
        expectAt(tool, row.place(row.twin, aim), row.what);
        EXPECT_FLOAT_EQ(tool->getScaleX(), row.scale);
        EXPECT_FLOAT_EQ(tool->getScaleY(), row.scale);
        // Rows given nullptr hold an empty function, and calling that would throw.
        if (row.readouts) row.readouts(row.twin, aim);
    }
}
