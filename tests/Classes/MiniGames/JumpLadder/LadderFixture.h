// The ladder game on a clean engine and frame: its scene built and run, the count-down over,
// and helpers that press the jump buttons, wait for a landing and find the frame's overlays.
// Pictures are the engine's 64 by 64 placeholders, so cloud i of the first stair stands at
// (38.4 + 124 i, 288 + 88 i) in the 640 by 960 design.
#pragma once

#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGames/JumpLadder/LadderRules.h"
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "engine/base/Random.h"

class LadderTest : public MiniGameTest {
protected:
    static constexpr int kFlightFrames = 12;  // 0.2 s
    static constexpr int kCountDownFrames = 240;
    static constexpr float kPlaceholder = 64.0f;

    void SetUp() override {
        MiniGameTest::SetUp();
        MiniGameJumpLadderScene::registerInFrame();
        globle_GameId = kMiniGameJumpLadder;
    }

    // Builds and shows the scene; the random values given are served first, in draw order.
    void build(const std::vector<double>& randoms = {}) {
        engine::Random::queue(randoms);
        scene = MiniGameJumpLadderScene::scene();
        ASSERT_NE(scene, nullptr);
        director()->runWithScene(scene);
        game = findLayer<MiniGameJumpLadderScene>(scene);
        stair = game->getStair();
    }
    void buildAndStart(const std::vector<double>& randoms = {}) {
        build(randoms);
        for (int i = 0; i < kCountDownFrames + 10 && game->getPlay().state() != 0; ++i) step();
        ASSERT_EQ(game->getPlay().state(), 0);
    }

    // Presses a jump button as the game's callbacks get it, then waits for the landing.
    void jumpAndLand(int n) {
        if (n == 1) game->oneGridItemClick(nullptr);
        else game->twoGridItemClick(nullptr);
        step(kFlightFrames);
    }
    // Serves the draws of new clouds that are never bombs (r % 100 = 99, pictures 1, item 1).
    static void queueSafeClouds(int clouds) {
        for (int i = 0; i < clouds; ++i) engine::Random::queue({99, 0, 0, 0});
    }

    int panels() const { return countNodes<MiniGameGameOver>(scene); }
    LadderProp* cloud(size_t i) const { return stair->getSteps().at(i); }
    static engine::Vec2 firstStairPlace(int i) {
        return engine::Vec2(kPlaceholder * 0.6f + 124.0f * i, 960.0f * 0.3f + 88.0f * i);
    }

    engine::Scene* scene = nullptr;
    MiniGameJumpLadderScene* game = nullptr;
    LadderStair* stair = nullptr;
};
