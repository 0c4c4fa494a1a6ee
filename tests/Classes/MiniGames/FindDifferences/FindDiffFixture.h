// The odd picture game on a clean engine and frame, in a resource root whose pictures are 120 by
// 160 points, so that a 2 by 2 grid has its centres at x 250 and 390, y 342 and 522.
#pragma once

#include <string>
#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"
#include "engine/base/Random.h"
#include "support/Fixtures.h"

inline std::string textureName(const engine::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
}

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class FindDiffTest : public MiniGameTest {
protected:
    static constexpr int kPictureWidth = 120;
    static constexpr int kPictureHeight = 160;
    static constexpr int kCountDownFrames = 240;
    static constexpr int kWaitFrames = 40;

    void SetUp() override {
        MiniGameTest::SetUp();
        MiniGameFindDiffScene::registerInFrame();
        globle_GameId = kMiniGameFindDiff;
        for (int n = 1; n <= 24; ++n) {
            resources.addPng("MiniGames/FindDifferences/a" + std::to_string(n) + ".png", kPictureWidth, kPictureHeight,
                             engine::Color4B(20 * (n % 8), 120, 200, 255));
        }
        resources.addPng("MiniGames/FindDifferences/select1.png", 140, 180, engine::Color4B(255, 0, 0, 255));
        resources.addPng("MiniGames/FindDifferences/select2.png", 140, 180, engine::Color4B(0, 255, 0, 255));
    }

    // Builds and shows the scene; the random values given are served first, in draw order
    // (the first grid's group, then its odd row and column).
    void build(const std::vector<double>& randoms = {}) { showGame(randoms, scene, game); }
    void buildAndStart(const std::vector<double>& randoms = {}) {
        build(randoms);
        for (int i = 0; i < kCountDownFrames + 10 && game->getPlay().state() != 0; ++i) step();
        ASSERT_EQ(game->getPlay().state(), 0);
    }

    Picture* picture(int i) const { return game->getPictures().at(static_cast<size_t>(i)); }
    // A real tap on a picture: the touch begins in one frame and ends in the next.
    void tapPicture(int i) { tap(picture(i)->getCentre()); }
    void findOdd() {
        tapPicture(game->getOddIndex());
        step(kWaitFrames);
    }

    fixtures::TempResourceRoot resources;
    engine::Scene* scene = nullptr;
    MiniGameFindDiffScene* game = nullptr;
};
