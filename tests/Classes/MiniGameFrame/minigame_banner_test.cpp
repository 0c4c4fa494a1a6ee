// Which banner each screen of the mini-game frame asks the Java layer for: on over a game's own
// play (the top bar, the start overlays, the level pop-up, the resumed game), off over every screen
// that stands in for the play (game over, results, hub, grid, intro, pause, prize box).
#include <functional>
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameBoxScene.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCommomPopLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameLevel.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGamePause.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGameFrame/MiniGameTapLayer.h"
#include "ScreenHelpers.h"
#include "engine/scene/MenuItemImage.h"
#include "support/JavaCallRecorder.h"

namespace {

// A grid of one cell, for the grid pop-up on its own.
struct OneCell : MiniGameScrollViewDelegate {
    int numberOfCellInScrollView(MiniGameScrollView*) override { return 1; }
    int numberOfCellInARow(MiniGameScrollView*) override { return 1; }
    engine::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return engine::Size(100, 100); }
    engine::MenuItemImage* itemInScrollViewAtIndex(MiniGameScrollView*, int) override {
        return engine::MenuItemImage::create("cell.png", "cell.png", [](engine::Ref*) {});
    }
};

class BannerTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        director()->runWithScene(engine::Scene::create());
        step();
    }
    // The banner calls so far, as "true" / "false".
    std::vector<std::string> banners() const {
        std::vector<std::string> out;
        for (const VWJniCall& call : java.calls())
            if (call.method == "showAD") out.push_back(call.args.at(0));
        return out;
    }
    JavaCallRecorder java;
    OneCell cell;
};

using Strings = std::vector<std::string>;

TEST_F(BannerTest, EachScreenAsksForTheBannerItsPlaceOverThePlayCalls) {
    auto onScene = [](engine::Node* n) {
        director()->getRunningScene()->addChild(n, 10);
        step();
    };
    auto pushed = [](engine::Scene* s) {
        director()->pushScene(s);
        step(2);  // shown, and its first frame run
    };
    struct Row {
        const char* screen;
        std::function<void()> open;
        Strings expected;
    };
    const Row rows[] = {
        {"top bar", [&] { onScene(MiniGameCommomBgLayer::creatUILayer(true, 45)); }, {"true"}},
        {"count-down", [&] { onScene(MiniGameCountDownLayer::scene(nullptr)); }, {"true"}},
        {"tap to start", [&] { onScene(MiniGameTapLayer::scene(nullptr)); }, {"true"}},
        {"game over", [&] { onScene(MiniGameGameOver::scene(nullptr)); }, {"false"}},
        {"practice result", [&] { pushed(MiniGameResult::scene(10, 2, 20)); }, {"false"}},
        {"challenge result", [&] { pushed(MiniGameResultLayer::scene(10, 2, 20)); }, {"false"}},
        {"hub, then its grid", [&] { pushed(MiniGameMainPage::scene(4, false)); }, {"false", "false"}},
        {"grid", [&] { onScene(MiniGameScrollView::showPopupScrollViewWithDelegate(&cell)); }, {"false"}},
        {"intro", [&] { pushed(MiniGameReminder::scene(1)); }, {"false"}},
        {"pause, then resumed",
         [&] {
             pushed(MiniGamePause::scene());
             findLayer<MiniGamePause>(director()->getRunningScene())->closePage(0);
         },
         {"false", "true"}},
        {"level pop-up", [&] { pushed(MiniGameLevel::scene()); }, {"true"}},
        {"prize pop-up", [&] { pushed(MiniGameCommomPopLayer::scene(nullptr)); }, {}},
        {"prize box", [&] { pushed(MiniGameBoxScene::scene(1)); }, {"false"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        director()->replaceScene(engine::Scene::create());
        step();
        globle_GameId = kMiniGameJumpLadder;
        java.clear();
        row.open();
        EXPECT_EQ(banners(), row.expected);
    }
}

}  // namespace
