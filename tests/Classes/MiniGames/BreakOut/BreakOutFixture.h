// The brick breaker on a clean engine and frame, with pictures of plausible sizes in a throw-away
// resource root: bricks 48 x 24, the bar 600 x 10, the paddle 120 x 20, the ball 20 x 20, the
// items 30 x 30 and the rocket 20 x 40. In the 640 by 960 window the field runs from x 32 to 608
// under a top wall at y 760; the paddle starts at (320, 20), the ball at (320, 42); brick (i, j)
// of the wall sits at (56 + 48 j, 736 - 24 i) and rows 6 and lower may drop items (y < 616).
#pragma once

#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/BreakOut/Ball.h"
#include "MiniGames/BreakOut/Brick.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/BreakOut/Plate.h"
#include "MiniGames/BreakOut/PropElement.h"
#include "engine/base/Random.h"
#include "support/Fixtures.h"

class BreakOutTest : public MiniGameTest {
protected:
    static constexpr float kFieldLeft = 32, kFieldRight = 608, kFieldTop = 760;
    static constexpr float kDropLine = 616;
    // The first ball to the right at 45 degrees, the colours in order, layout 0.
    static std::vector<double> plainStart() { return {10, 45, 0, 1, 2, 3, 4, 0}; }

    void SetUp() override {
        MiniGameTest::SetUp();
        writePictures();
        MiniGameBreakOutScene::registerInFrame();
        globle_GameId = kMiniGameBreakOut;
    }

    virtual void writePictures() {
        const engine::Color4B grey(128, 128, 128, 255);
        for (int n = 1; n <= 5; ++n) {
            root.addPng("MiniGames/BreakOut/zhuankuai" + std::to_string(n) + ".png", 48, 24, grey);
        }
        root.addPng("MiniGames/BreakOut/tiao.png", 600, 10, grey);
        root.addPng("MiniGames/BreakOut/hengtiao.png", paddleWidth, 20, grey);
        root.addPng("MiniGames/BreakOut/qiu.png", 20, 20, grey);
        root.addPng("MiniGames/BreakOut/daoju1.png", 30, 30, grey);
        root.addPng("MiniGames/BreakOut/daoju3.png", 30, 30, grey);
        root.addPng("MiniGames/BreakOut/daoju2.png", 20, 40, grey);
    }

    // Builds and shows the scene; the random values given are served first, in draw order.
    void build(const std::vector<double>& randoms = plainStart()) { showGame(randoms, scene, game); }

    std::vector<BreakOut::Brick*> bricks() const {
        std::vector<BreakOut::Brick*> out;
        for (engine::Node* child : game->getChildren()) {
            if (auto* b = dynamic_cast<BreakOut::Brick*>(child)) out.push_back(b);
        }
        return out;
    }
    BreakOut::Brick* brickAt(const engine::Vec2& at) const {
        for (BreakOut::Brick* b : bricks()) {
            if (b->getPosition() == at) return b;
        }
        return nullptr;
    }
    static engine::Vec2 wallCell(int row, int column) { return engine::Vec2(56 + 48 * column, 736 - 24 * row); }

    // Takes the wall away without counting it, so that a test can put its own bricks.
    void clearWall() {
        for (BreakOut::Brick* b : bricks()) b->leavePlay();
    }
    BreakOut::Brick* addBrick(const engine::Vec2& at) {
        BreakOut::Brick* b = BreakOut::Brick::create(game, MiniGameUtil::getBreakOutPath("zhuankuai1.png"));
        b->setPosition(at);
        game->addChild(b, BreakOut::kBrickZ);
        return b;
    }
    // Breaks every brick but the one given, as balls would (the score counts them).
    void breakAllBut(BreakOut::Brick* keep) {
        for (BreakOut::Brick* b : bricks()) {
            if (b == keep) continue;
            b->leavePlay();
            game->brickBroken();
        }
    }

    BreakOut::Ball* ball(int i = 0) const { return game->getBalls().at(static_cast<size_t>(i)); }
    void aim(BreakOut::Ball* b, const engine::Vec2& at, float degrees) {
        b->setPosition(at);
        b->launch(BreakOut::breakOutLaunchRadians(static_cast<int>(degrees)));
    }
    // Steps with the first ball held at the right edge of the field, out of everyone's way.
    void stepParked(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            aim(ball(), engine::Vec2(590, 400), 90);
            step();
        }
    }
    // A finger put down and slid sideways: the paddle follows the slide.
    void slide(float fromX, float toX, float y = 100) {
        touch(1, engine::Vec2(fromX, y), engine::TouchPhase::Began);
        step();
        touch(1, engine::Vec2(toX, y), engine::TouchPhase::Moved);
        step();
        touch(1, engine::Vec2(toX, y), engine::TouchPhase::Ended);
        step();
    }

    fixtures::TempResourceRoot root;
    int paddleWidth = 120;
    engine::Scene* scene = nullptr;
    MiniGameBreakOutScene* game = nullptr;
};
