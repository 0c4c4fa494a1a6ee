// The jump game on a clean engine and frame, in the 640 by 960 design, with pictures of their own
// sizes: the figure's body 60 by 80, every pad 100 by 30, clouds 120 wide (60, 90 and 40 high),
// the sky 64 by 64 and the backdrop 320 by 480. Helpers build and show the scene, clear the pads
// the set-up laid out (and stop new ones), launch the figure and put a pad where a test wants it.
#pragma once

#include <string>
#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGames/Jump/JumpRules.h"
#include "MiniGames/Jump/MiniGameJumpScene.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"
#include "support/Fixtures.h"

class JumpTest : public MiniGameTest {
protected:
    static constexpr float W = 640.0f;
    static constexpr float H = 960.0f;
    static constexpr float kBodyW = 60.0f, kBodyH = 80.0f;
    static constexpr float kPadW = 100.0f, kPadH = 30.0f;
    static constexpr float kStartY = 0.08f * 960.0f;
    static constexpr float kFarAway = 1.0e9f;

    void SetUp() override {
        MiniGameTest::SetUp();
        const engine::Color4B grey(128, 128, 128, 255);
        for (int i = 1; i <= 5; ++i) pictures.addPng(folder + engine::StringUtils::format("dh%d.png", i), 60, 80, grey);
        for (int i = 1; i <= 16; ++i)
            pictures.addPng(folder + engine::StringUtils::format("d%d.png", i), 100, 30, grey);
        pictures.addPng(folder + "yun2.png", 120, 60, grey);
        pictures.addPng(folder + "yun3.png", 120, 90, grey);
        pictures.addPng(folder + "yun4.png", 120, 40, grey);
        pictures.addPng(folder + "bj1.png", 64, 64, grey);
        pictures.addPng(folder + "bj3.png", 320, 480, grey);
        MiniGameJumpScene::registerInFrame();
        globle_GameId = kMiniGameJump;
    }

    // Builds and shows the scene; the random values given are served first, in draw order.
    void build(const std::vector<double>& randoms = {}) {
        ASSERT_NO_FATAL_FAILURE(showGame(randoms, scene, game));
        layer = game->getPlayLayer();
        figure = layer->getFigure();
    }
    // No pads, and none to come: the figure moves through empty sky.
    void clearPads() {
        for (GameElement* p : pads()) p->leavePlay();
        layer->setNextPatternHeight(kFarAway);
    }
    // The tap, then the frames up to and including the launch (the figure's first bounce).
    void launch() {
        game->goStart();
        for (int i = 0; i < 200 && figure->getJumpState() != Jump::kJumpInFlight; ++i) step();
        ASSERT_EQ(figure->getJumpState(), Jump::kJumpInFlight);
    }
    void buildAndLaunchInEmptySky() {
        build();
        clearPads();
        launch();
    }
    // Held by the test, so it can be asked about after it left the play.
    engine::RefPtr<GameElement> padAt(const engine::Vec2& at) {
        GameElement* p = GameElement::createPad(layer, folder + "d1.png");
        p->setPosition(at);
        layer->addChild(p, JumpGameLayer::kPadZ);
        return p;
    }
    // Where the figure stands after its own step in the next frame, when nothing touches it.
    engine::Vec2 figureNextFrame() const {
        const float vs = figure->getVerticalSpeed() - Jump::kGravity;
        return figure->getPosition() + engine::Vec2(figure->getHorizontalSpeed(), vs);
    }

    std::vector<GameElement*> pads() const { return elements(false); }
    std::vector<GameElement*> clouds() const { return elements(true); }
    std::vector<GameElement*> elements(bool cloud) const {
        std::vector<GameElement*> out;
        for (GameElement* e : findAll<GameElement>(layer)) {
            if (e->isCloud() == cloud && !e->hasLeft()) out.push_back(e);
        }
        return out;
    }
    int panels() const { return static_cast<int>(findAll<MiniGameGameOver>(scene).size()); }
    static int bounceSounds() {
        int n = 0;
        for (const std::string& e : effectsPlayed()) n += e == "WhackBoo_normal.mp3";
        return n;
    }

    fixtures::TempResourceRoot pictures;
    const std::string folder = "MiniGames/Jump/";
    engine::Scene* scene = nullptr;
    MiniGameJumpScene* game = nullptr;
    JumpGameLayer* layer = nullptr;
    Jumper* figure = nullptr;
};
