// The sorting game on a clean engine and frame with the engine's 64 by 64 placeholders: queue
// slot i stands at (320, 192 + 64 i), the boxes at (128, 96), (512, 96), (512, 288), (128, 288).
#pragma once

#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "engine/base/Random.h"

class SortingTest : public MiniGameTest {
protected:
    static constexpr int kCountDownFrames = 240;

    void SetUp() override {
        MiniGameTest::SetUp();
        MiniGameSortingScene::registerInFrame();
        globle_GameId = kMiniGameSorting;
    }

    // The four box pictures (with any redraws), then the rolls of the first four queued pictures.
    void build(const std::vector<double>& randoms = {}) { showGame(randoms, scene, game); }
    void buildAndStart(const std::vector<double>& randoms = {}) {
        build(randoms);
        for (int i = 0; i < kCountDownFrames + 10 && game->getPlay().state() != 0; ++i) step();
        ASSERT_EQ(game->getPlay().state(), 0);
    }

    static engine::Vec2 slotPlace(int i) { return engine::Vec2(320, 192 + 64.0f * i); }

    // A touch that starts on the front picture and moves `dx` sideways: began, moved, ended,
    // a frame each. The answer is given in the second frame.
    void swipe(float dx, const engine::Vec2& from = slotPlace(0)) {
        touch(1, from, engine::TouchPhase::Began);
        step();
        touch(1, from + engine::Vec2(dx, 0), engine::TouchPhase::Moved);
        step();
        touch(1, from + engine::Vec2(dx, 0), engine::TouchPhase::Ended);
        step();
    }
    // Swipes the front picture towards its own box and waits for the answer to end.
    void sortFront() {
        const int slot = game->getQueue().front()->getSlot();
        swipe(slot == 1 || slot == 2 ? 100.0f : -100.0f);
        step(Sorting::kPhaseFrames);
    }
    std::vector<int> queueSlots() const {
        std::vector<int> out;
        for (SortActor* a : game->getQueue()) out.push_back(a->getSlot());
        return out;
    }

    int countLayers() const { return countNodes<MiniGameGameOver>(scene); }

    engine::Scene* scene = nullptr;
    MiniGameSortingScene* game = nullptr;
};
