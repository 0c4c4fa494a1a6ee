// The hub right after a gate challenge, all through the host's touches: the child opens the first
// gate's ladder challenge, gives it up from the pause screen, goes back to the map and the start
// screen and opens the hub there. Every hub game is then a practice round: the intro brings no
// doctor, a score past the challenge's target ends on the practice result, and no gate opens.
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/GameSharedService.h"
#include "Classes/MiniGames/JumpLadder/LadderPlay.h"
#include "Classes/Stages/GateTestStage.h"
#include "Classes/Story/StoryProbes.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGamePause.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_StartScene.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "support/GameState.h"

namespace {

constexpr int kBoardFrames = 80;
constexpr int kChallengeTarget = 30;  // the ladder's target at the first gate of the first mother

class HubAfterGate : public LadderPlay {
protected:
    void prepare() override {
        GateTestStage::writeBoardPictures(h);
        // The pause panel at a size that keeps its buttons apart.
        h.writePng("MiniGames/UICommon/pbar.png", 400, 500, engine::Color4B(128, 128, 128, 255));
        for (const char* button : {"re1.png", "re2.png", "quit1.png", "quit2.png"})
            h.writePng(std::string("MiniGames/UICommon/") + button, 200, 80, engine::Color4B(100, 100, 100, 255));
        resetGameSharedState();
        GameSharedService::getGameInstance()->setPeopleIndex(1);
        miniGameUnlockState = kMiniGameUnlockNone;
    }
    void TearDown() override {
        resetGameSharedState();
        LadderPlay::TearDown();
    }
    template <class T>
    T* screen() const {
        for (engine::Node* child : h.runningScene()->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }
};

TEST_F(HubAfterGate, TheHubOpenedAfterAGateChallengePlaysPracticeRounds) {
    GateTestStage* stage = nullptr;
    h.director()->replaceScene(GateTestStage::scene(3, &stage));
    h.step(2);
    ASSERT_NE(stage, nullptr);
    TOV_GoToMiniGameTipLayerProbe gate = stage->gate();
    ASSERT_NE(gate, nullptr);
    h.step(kBoardFrames);

    // The challenge, given up from the pause screen.
    ASSERT_TRUE(h.tapNode(gate->getPlayItem()));
    h.step();
    ASSERT_NE(on<MiniGameReminder>(), nullptr);
    ASSERT_EQ(targetScore, kChallengeTarget);
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    ASSERT_NO_FATAL_FAILURE(waitForCountDown());
    ASSERT_TRUE(h.tapNode(on<MiniGameCommomBgLayer>()->getPauseItem()));
    h.step();
    ASSERT_NE(on<MiniGamePause>(), nullptr);
    ASSERT_TRUE(h.tapNode(on<MiniGamePause>()->getQuitItem()));
    h.step(2);
    ASSERT_EQ(h.runningScene()->getChildren().at(0), stage);

    // Back to the map, the start screen and its hub.
    ASSERT_TRUE(h.tapNode(gate->getCloseItem()));
    h.step(2);
    ASSERT_NE(screen<TOV_HallScene>(), nullptr);
    ASSERT_TRUE(h.tapNode(probe(screen<TOV_HallScene>()).getBackItem()));
    h.step(2);
    ASSERT_NE(screen<TOV_StartScene>(), nullptr);
    h.step(60);
    ASSERT_TRUE(h.tapNode(probe(screen<TOV_StartScene>()).getMiniGameItem()));
    h.step(3);
    auto* grid = on<MiniGameScrollView>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(h.tapNode(grid->getMenu()->getChildByTag(kMiniGameJumpLadder)));
    h.step();

    MiniGameReminder* intro = on<MiniGameReminder>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getDoctor(), nullptr) << "a practice intro brings no doctor";
    EXPECT_EQ(intro->getTargetLabel(), nullptr) << "nor a target";
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    ASSERT_NO_FATAL_FAILURE(waitForCountDown());
    const uint64_t giveUp = h.frames() + kPlayFrames;
    while (game()->getPlay().score() < kChallengeTarget) {
        ASSERT_EQ(game()->getPlay().state(), 0);
        ASSERT_LT(h.frames(), giveUp) << "the challenge's score was never reached";
        jumpOnce();
    }
    h.step(kPlayFrames - game()->getPlay().clock().frameCount());
    h.step(30);
    ASSERT_NE(on<MiniGameGameOver>(), nullptr);
    ASSERT_TRUE(h.tapNode(on<MiniGameGameOver>()->getOkItem()));
    h.step();
    EXPECT_NE(on<MiniGameResult>(), nullptr) << "the practice result";
    EXPECT_EQ(on<MiniGameResultLayer>(), nullptr) << "not the challenge's";
    EXPECT_NE(miniGameUnlockState, kMiniGameUnlockWon);
    h.settings().reloadFromDisk();
    EXPECT_FALSE(h.settings().getBoolForKey("LEVEL_1_MINI_1")) << "the gate stays closed";
}

}  // namespace
