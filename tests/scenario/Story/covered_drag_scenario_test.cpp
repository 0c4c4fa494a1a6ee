// A drag that the hub interrupts: one finger holds a piece, a second finger taps the gift button,
// the hub opens over the stage, the first finger lifts while the stage is covered, and the hub is
// closed. The piece must be back home and the screen must work as before, on a stage-1 tool and
// in the dressing room.
#include <gtest/gtest.h>

#include <functional>

#include "AppFrame/GameSharedService.h"
#include "AppFrame/KLTouchableSprite.h"
#include "Classes/Story/StoryProbes.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "Story/DressingRoomTables.h"
#include "Story/TOV_DressingRoomScene.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "support/GameState.h"
#include "support/Harness.h"
#include "support/StageScenario.h"

using namespace engine;

namespace {

constexpr int kHoldingFinger = 1;
constexpr int kGiftFinger = 2;

class CoveredDragScenario : public StageScenario {
protected:
    // Holds `piece` with the first finger and drags it a little; the second finger taps the gift
    // button; the first finger lifts under the hub; the hub is closed again.
    void holdThenOpenAndCloseTheHub(KLTouchableSprite* piece, const Node* gift, const Vec2& nudge) {
        const Vec2 from = worldCentre(piece);
        touch(kHoldingFinger, from, TouchPhase::Began);
        touch(kHoldingFinger, from + nudge * 0.5f, TouchPhase::Moved);
        touch(kHoldingFinger, from + nudge, TouchPhase::Moved);
        ASSERT_TRUE(piece->isDragging());

        const Vec2 giftAt = worldCentre(gift);
        touch(kGiftFinger, giftAt, TouchPhase::Began);
        touch(kGiftFinger, giftAt, TouchPhase::Ended);
        auto* hub = running<MiniGameMainPage>();
        ASSERT_NE(hub, nullptr) << "the gift opens the hub over the stage";
        EXPECT_FALSE(piece->isDragging()) << "the covered drag ended as the hub came up";

        touch(kHoldingFinger, from + nudge * 2.0f, TouchPhase::Moved);
        touch(kHoldingFinger, from + nudge * 2.0f, TouchPhase::Ended);
        EXPECT_EQ(harness.director()->getEventDispatcher()->activeTouchCount(), 0u);

        ASSERT_TRUE(waitFor([&] { return hub->isReady(); }));
        ASSERT_TRUE(harness.tapNode(hub->getCloseItem()));
        ASSERT_TRUE(waitFor([&] { return running<MiniGameMainPage>() == nullptr; }));
    }
};

TEST_F(CoveredDragScenario, TheStageOnePearGoesBackToItsTrayAndCanBeUsedAfterTheHub) {
    ASSERT_NO_FATAL_FAILURE(enterFromIntroCard(1, [&] { return running<TOV_HomeScene>() != nullptr; }));
    harness.tapAt(Vec2(320, 480));  // skips the title card
    TOV_HomeScene* home = running<TOV_HomeScene>();
    ASSERT_TRUE(waitFor([&] { return probe(home).getTool(HomeCare::kPearTag) != nullptr; }));
    KLTouchableSprite* pear = probe(home).getTool(HomeCare::kPearTag);
    auto pearReady = [&] {
        return pear->isVisible() && pear->isTouchEnabled() && !probe(home).isBusy() &&
               pear->getNumberOfRunningActions() <= 1;
    };
    ASSERT_TRUE(waitFor(pearReady));
    const Vec2 trayPlace = pear->getPosition();

    holdThenOpenAndCloseTheHub(pear, probe(home).getMiniGameItem(), Vec2(-30, 60));
    ASSERT_EQ(running<TOV_HomeScene>(), home);
    ASSERT_TRUE(waitFor([&] { return pear->getPosition() == trayPlace && pearReady(); }))
        << "the pear stays at (" << pear->getPositionX() << ", " << pear->getPositionY() << ")";

    // It works as before: dragged onto the mother, it is used.
    const Vec2 from = worldCentre(pear);
    touch(kHoldingFinger, from, TouchPhase::Began);
    const Vec2 to = probe(home).getMother()->convertToWorldSpace(probe(home).getPromptArrow()->getPosition());
    for (int i = 1; i <= 8; ++i) touch(kHoldingFinger, from + (to - from) * (float(i) / 8), TouchPhase::Moved);
    touch(kHoldingFinger, to, TouchPhase::Ended);
    EXPECT_FALSE(pear->isVisible()) << "the pear went to the mother";
}

TEST_F(CoveredDragScenario, TheDressingRoomPieceGoesHomeAndTheCategoryMenuWorksAfterTheHub) {
    harness.director()->replaceScene(TOV_DressingRoomScene::createScene());
    harness.step(2);
    auto* room = running<TOV_DressingRoomScene>();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(harness.tapNode(probe(room).getCategoryButton(DressingRoom::kShoes)));
    ASSERT_TRUE(waitFor([&] { return !probe(room).isBusy(); }));
    harness.step(kSeconds / 2);
    KLTouchableSprite* shoe = probe(room).getItems(DressingRoom::kShoes)[0];
    const Vec2 home = shoe->getPosition();

    holdThenOpenAndCloseTheHub(shoe, probe(room).getMiniGameItem(), Vec2(0, 40));
    ASSERT_EQ(running<TOV_DressingRoomScene>(), room);
    ASSERT_TRUE(waitFor([&] { return shoe->getPosition() == home && probe(room).getCategoryMenu()->isEnabled(); }))
        << "the shoe stays at (" << shoe->getPositionX() << ", " << shoe->getPositionY() << ")";
    EXPECT_FALSE(probe(room).getArrow(DressingRoom::kLeftFigure)->isVisible());
    EXPECT_FALSE(probe(room).getArrow(DressingRoom::kRightFigure)->isVisible());

    ASSERT_TRUE(harness.tapNode(probe(room).getCategoryButton(DressingRoom::kTop)));
    harness.step();
    EXPECT_EQ(probe(room).getItems(DressingRoom::kTop).size(), size_t(DressingRoom::kItemsPerCategory))
        << "the category menu opens another tray";
}

}  // namespace
