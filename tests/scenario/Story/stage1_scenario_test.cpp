// Stage 1 played as a child plays it, from the intro card to the display screen: each tool dragged
// onto the mother in turn, the juice and the oil made through their pop-ups, the fan unlocked by a
// completed video or skipped with the done button; then the balloons, the pass flag and the
// display screen.
#include <gtest/gtest.h>

#include <functional>

#include "AppFrame/GameSharedService.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Classes/Story/StoryProbes.h"
#include "Story/TOV_GanLanYouLayer.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_MakeOrageLayer.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Host.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/GameState.h"
#include "support/Harness.h"
#include "support/JavaCallRecorder.h"
#include "support/StageScenario.h"

using namespace engine;
using namespace HomeCare;

namespace {

// Plays the stage by touching world positions and reading its state through probes. The two full
// runs share one path: enterFromIntroCard reaches the home scene, playToTheFan uses the tools in
// order, and expectTheEnd follows once the fan has been used or skipped. Nearly all gestures wait
// for the state that allows them rather than for a fixed number of frames, so the order of the
// waits is part of the test. The picture test joins that path only as far as the first pear, then
// opens the oil pop-up directly. The home scene is looked up afresh on each use.
class Stage1Scenario : public StageScenario {
protected:
    void SetUp() override {
        StageScenario::SetUp();
        hookVideoCompletion();
    }

    // Grabs the node, lets the stage place its target, then moves onto where `target` says.
    void dragOnto(const Node* node, const std::function<Vec2()>& target, int moves = 8) {
        // The start point is read before the finger goes down, and target() is called only after
        // Began has been handled. A target computed earlier would miss the place the stage sets in
        // answer to the grab. The slide takes a distance, hence target() - from.
        Vec2 from = worldCentre(node);
        touch(from, TouchPhase::Began);
        slide(from, target() - from, moves);
    }
    TOV_HomeScene* home() const { return findIn<TOV_HomeScene>(harness.runningScene()); }
    // A missing tool counts as not ready, so this can be polled at any moment once the home scene
    // is there. One running action is tolerated, so a tool with a single action going can still be
    // grabbed; with two or more the wait goes on.
    bool dragReady(int tag) const {
        KLTouchableSprite* t = probe(home()).getTool(tag);
        return t && t->isVisible() && t->isTouchEnabled() && !probe(home()).isBusy() &&
               t->getNumberOfRunningActions() <= 1;
    }
    // The arrow's position is in the mother's coordinates, so it is converted through her and not
    // through the arrow itself.
    Vec2 arrowWorld() const {
        return probe(home()).getMother()->convertToWorldSpace(probe(home()).getPromptArrow()->getPosition());
    }
    // One full use of a tool: wait until it can be grabbed, drag it to the arrow, and check that
    // it is hidden as soon as the drag is over. The arrow is passed as a function because its
    // place is read after the grab.
    void careFor(int tag) {
        ASSERT_TRUE(waitFor([&] { return dragReady(tag); })) << tag;
        dragOnto(probe(home()).getTool(tag), [&] { return arrowWorld(); });
        EXPECT_FALSE(probe(home()).getTool(tag)->isVisible()) << tag;
    }

    void enterFromIntroCard() {
        StageScenario::enterFromIntroCard(1, [&] { return home() != nullptr; });
    }

    void playToTheFan() {
        harness.tapAt(Vec2(320, 480));  // skips the title card
        ASSERT_TRUE(probe(home()).isMainSceneShown());
        careFor(kPearTag);
        // The same tool is used twice, the second time with the bitten picture. The wait inside
        // careFor separates the two uses.
        careFor(kPearTag);
        ASSERT_TRUE(waitFor([&] { return probe(home()).getFinger() != nullptr; }));

        // The juicer opens the juice pop-up.
        ASSERT_TRUE(waitFor([&] { return !probe(home()).isBusy(); }));
        // The juicer is tapped, not dragged: Began and Ended fall on the same point. The pop-up is
        // looked up straight after, without a wait, so it has to be open by the time the touch has
        // ended.
        Vec2 juicer = worldCentre(probe(home()).getTool(kJuicerTag));
        touch(juicer, TouchPhase::Began);
        touch(juicer, TouchPhase::Ended);
        auto* juice = findIn<TOV_MakeOrageLayer>(probe(home()).getPopupLayer());
        ASSERT_TRUE(juice);
        harness.step(kSeconds / 2);
        // One function serves the fruit, the lid and both pours. It reads the marker anew at each
        // call, so every drag goes to where the marker is at that step.
        auto marker = [&] {
            return probe(juice).getPanel()->convertToWorldSpace(probe(juice).getTargetMarker()->getPosition());
        };
        dragOnto(probe(juice).getFruit(), marker);
        ASSERT_TRUE(waitFor([&] { return probe(juice).getLid()->isTouchEnabled(); }));
        dragOnto(probe(juice).getLid(), marker);
        ASSERT_TRUE(waitFor([&] { return probe(juice).getStartItem()->isEnabled(); }));
        harness.tapNode(probe(juice).getStartItem());
        ASSERT_TRUE(waitFor([&] { return probe(juice).getPourTarget() == 1 && probe(juice).getJar()->isTouchEnabled(); }));
        dragOnto(probe(juice).getJar(), marker);
        // The second pour also waits until the jar has no running action. The drag takes its start
        // point from the jar's centre, and a jar still on its way would be grabbed at a passing
        // place.
        ASSERT_TRUE(waitFor([&] {
            return probe(juice).getPourTarget() == 2 && probe(juice).getJar()->isTouchEnabled() &&
                   probe(juice).getJar()->getNumberOfRunningActions() == 0;
        }));
        dragOnto(probe(juice).getJar(), marker);
        // The end of the pop-up is seen by searching for it again; the juice pointer is not used
        // from here on, since the layer may be gone.
        ASSERT_TRUE(waitFor([&] { return findIn<TOV_MakeOrageLayer>(probe(home()).getPopupLayer()) == nullptr; }));

        careFor(kFirstCupTag);
        careFor(kSecondCupTag);
        careFor(kHeadphonesTag);
        careFor(kHeadphonesTag);
        // Both waits are needed, in this order. Waiting for the game music alone could succeed
        // before the headphones had changed anything; seeing the prenatal music first proves the
        // change and then the return.
        ASSERT_TRUE(waitFor([&] { return AudioEngine::getInstance().currentMusic().file == kPrenatalMusic; }));
        ASSERT_TRUE(waitFor([&] { return AudioEngine::getInstance().currentMusic().file == kGameMusic; }));

        for (int picture = 1; picture <= 2; ++picture) {
            careFor(kOilBottleTag);
            ASSERT_TRUE(waitFor([&] { return findIn<TOV_GanLanYouLayer>(probe(home()).getPopupLayer()) != nullptr; }));
            rubOil(findIn<TOV_GanLanYouLayer>(probe(home()).getPopupLayer()));
            // The pop-up must be gone before the next round, or the search in that round could
            // find the old layer and rub a finished picture.
            ASSERT_TRUE(waitFor([&] { return findIn<TOV_GanLanYouLayer>(probe(home()).getPopupLayer()) == nullptr; }));
        }
        ASSERT_TRUE(waitFor([&] { return probe(home()).isToolDone(kOilBottleTag) && !probe(home()).isBusy(); }));
    }

    void rubOil(TOV_GanLanYouLayer* oil) {
        ASSERT_TRUE(waitFor([&] { return probe(oil).getOilBottle()->isTouchEnabled(); }));
        dragOnto(probe(oil).getOilBottle(),
                 [&] { return probe(oil).getFrame()->convertToWorldSpace(probe(oil).getPourTarget()->getPosition()); });
        ASSERT_TRUE(waitFor([&] { return probe(oil).isRubbingEnabled(); }));
        Vec2 c = worldCentre(probe(oil).getOilSheen());
        // The finger swings about the centre of the sheen: the first move goes 12 points to the
        // left, and each later one crosses 24 points, from -12 to +12 or back. Rubbing ends when
        // the layer switches it off; the limit of 400 moves keeps a layer that never fills from
        // hanging the test, and the progress check then fails.
        touch(c, TouchPhase::Began);
        for (int i = 0; probe(oil).isRubbingEnabled() && i < 400; ++i)
            touch(c + Vec2(i % 2 ? 12.0f : -12.0f, 0), TouchPhase::Moved);
        touch(c, TouchPhase::Ended);
        EXPECT_EQ(TOV_GanLanYouLayer::kFullProgress, probe(oil).getProgress());
    }

    void expectTheEnd() {
        ASSERT_TRUE(waitFor([&] { return findIn<UI_CheerfulBalloon>(harness.runningScene()) != nullptr; }));
        ASSERT_TRUE(waitFor([&] { return onDisplayScreen(); }));
        EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPassLevelFirst(1));
        harness.settings().reloadFromDisk();  // the flag as the file holds it
        EXPECT_TRUE(harness.settings().getBoolForKey("LEVEL_1_PASSED_1", false));
        EXPECT_EQ(1, GameSharedService::getGameInstance()->getSceneId());
    }
};

TEST_F(Stage1Scenario, EveryToolInTurnWithTheFanUnlockedByAVideo) {
    enterFromIntroCard();
    playToTheFan();
    KLTouchableSprite* fan = probe(home()).getTool(kFanTag);
    EXPECT_TRUE(probe(home()).getDoneItem()->isVisible());
    EXPECT_FALSE(fan->isTouchEnabled());
    // The fan cannot be dragged while locked, yet a tap on it must still ask for the video,
    // exactly once.
    harness.tapNode(fan);
    EXPECT_EQ(1, calls.count("loadRewardedVideo"));
    harness.videoCompleted();
    harness.step(2);
    harness.settings().reloadFromDisk();  // the unlock as the file holds it
    EXPECT_TRUE(harness.settings().getBoolForKey(TOV_HomeScene::kFanUnlockKey, false));
    EXPECT_FALSE(probe(home()).getDoneItem()->isVisible());
    EXPECT_EQ(nullptr, fan->getChildByTag(TOV_HomeScene::kVideoBadgeTag));
    careFor(kFanTag);
    expectTheEnd();
}

TEST_F(Stage1Scenario, TheLockedFanIsSkippedWithTheDoneButtonAndItsHiddenBadgeOpensNoVideo) {
    enterFromIntroCard();
    playToTheFan();
    KLTouchableSprite* fan = probe(home()).getTool(kFanTag);
    // The place is noted while the tools are still shown. The later tap goes to that bare point,
    // to prove that a badge inside a hidden layer no longer answers.
    Vec2 fanAt = worldCentre(fan);
    harness.tapNode(probe(home()).getDoneItem());
    EXPECT_FALSE(probe(home()).getToolsLayer()->isVisible());
    harness.tapAt(fanAt);
    EXPECT_EQ(0, calls.count("loadRewardedVideo"));
    EXPECT_FALSE(harness.settings().getBoolForKey(TOV_HomeScene::kFanUnlockKey, false));
    expectTheEnd();
}

// The pear and the bitten pear, the oil bottle and the pouring bottle, written at sizes that
// differ on both axes: each swap must show the whole new picture at its own size.
TEST_F(Stage1Scenario, PictureSwapsShowTheWholeNewPictureAtItsOwnSize) {
    // Written before the stage is entered, so that it loads these sizes. A swap that changed the
    // texture but kept the old rectangle would leave the bitten pear at 60 x 80 instead of 44 x
    // 50, and expectWhole would fail.
    harness.writePng("zbjm_xzt_li.png", 60, 80, Color4B(0, 160, 0, 255));
    harness.writePng(kBittenPear, 44, 50, Color4B(200, 160, 0, 255));
    harness.writePng("zbjm_xzt_jy.png", 40, 90, Color4B(0, 0, 200, 255));
    harness.writePng("zbjm_jy_1.png", 96, 54, Color4B(0, 120, 200, 255));
    auto expectWhole = [](const Sprite* sprite, const char* picture) {
        ASSERT_TRUE(sprite->getTexture());
        EXPECT_NE(sprite->getTexture()->getName().find(picture), std::string::npos) << picture;
        const Size whole = sprite->getTexture()->getContentSize();
        EXPECT_EQ(sprite->getContentSize(), whole) << picture;
        EXPECT_EQ(sprite->getTextureRect(), Rect(Vec2::ZERO, whole)) << picture;
    };
    enterFromIntroCard();
    harness.tapAt(Vec2(320, 480));
    ASSERT_TRUE(waitFor([&] { return dragReady(kPearTag); }));
    KLTouchableSprite* pear = probe(home()).getTool(kPearTag);
    expectWhole(pear, "zbjm_xzt_li.png");
    careFor(kPearTag);
    ASSERT_TRUE(waitFor([&] { return dragReady(kPearTag); }));
    expectWhole(pear, kBittenPear);

    // The oil bottle swaps its picture as a drag inside the oil pop-up starts; the pop-up is
    // opened straight away rather than after the five tools before it.
    ASSERT_TRUE(waitFor([&] { return !probe(home()).isBusy(); }));
    static_cast<TOV_HomeCareStage*>(home())->careOpenOilPopup(1);
    auto* oil = findIn<TOV_GanLanYouLayer>(probe(home()).getPopupLayer());
    ASSERT_TRUE(oil);
    ASSERT_TRUE(waitFor([&] { return probe(oil).getOilBottle()->isTouchEnabled(); }));
    expectWhole(probe(oil).getOilBottle(), "zbjm_xzt_jy.png");
    // Began alone must change the picture, so it is checked before any move; Ended then lifts the
    // finger.
    touch(worldCentre(probe(oil).getOilBottle()), TouchPhase::Began);
    expectWhole(probe(oil).getOilBottle(), "zbjm_jy_1.png");
    touch(worldCentre(probe(oil).getOilBottle()), TouchPhase::Ended);
}

}  // namespace
