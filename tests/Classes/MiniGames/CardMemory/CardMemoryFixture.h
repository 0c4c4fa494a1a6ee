// The memory game on a clean engine and frame: its scene built and run, the count-down over, a
// deal that can be scripted, and the flip timings in frames.
#pragma once

#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "engine/base/Random.h"

class CardMemoryTest : public MiniGameTest {
protected:
    // Narrow 0.3 s, widen 0.3 s, shown 0.5 s; back: narrow and widen.
    static constexpr int kTurnUpFrames = 66;
    static constexpr int kTurnBackFrames = 36;
    static constexpr int kCountDownFrames = 240;

    void SetUp() override {
        MiniGameTest::SetUp();
        MiniGameCardMemoryLayer::registerInFrame();
        globle_GameId = kMiniGameCardMemory;
    }

    // Themes 0 to 7 with their first pictures (types 0, 2, ... 14), each card taking the first
    // free slot: cards 2k and 2k + 1 are a pair of type 2k.
    static std::vector<double> pairsSideBySide() {
        std::vector<double> r;
        for (int t = 0; t < 8; ++t) {
            r.push_back(t);
            r.push_back(99);
        }
        for (int c = 0; c < 16; ++c) r.push_back(0);
        return r;
    }

    void build(const std::vector<double>& randoms = pairsSideBySide()) { showGame(randoms, scene, game); }
    void buildAndStart(const std::vector<double>& randoms = pairsSideBySide()) {
        build(randoms);
        for (int i = 0; i < kCountDownFrames + 10 && game->getPlay().state() != 0; ++i) step();
        ASSERT_EQ(game->getPlay().state(), 0);
    }

    MiniGameCardItem* card(int i) const { return game->getCards().at(static_cast<size_t>(i)); }
    // The card's callback, as the menu calls it on a release.
    void press(int i) { game->selectCardItemMenuCallFunc(card(i)); }
    void mismatch(int a, int b) {
        press(a);
        press(b);
        step(kTurnUpFrames + kTurnBackFrames);
    }
    int panels() const { return countNodes<MiniGameGameOver>(scene); }

    engine::Scene* scene = nullptr;
    MiniGameCardMemoryLayer* game = nullptr;
};
