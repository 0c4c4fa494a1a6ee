// The fishing game on a clean engine and frame, with pictures of plausible sizes: a sea 600
// high (the waterline), a boat 200 by 100, a line picture 10 high (250 at rest), a hook 20 by 30
// and fish 80 by 40. So the pivot is at (322, 663), the hook rests at y 413, the boat point is
// (400, 600) and the throw point (258, 759).
#pragma once

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGames/Fishing/BubbleTag.h"
#include "MiniGames/Fishing/FishTag.h"
#include "MiniGames/Fishing/FishingRules.h"
#include "MiniGames/Fishing/MiniGameFishingScene.h"
#include "MiniGames/Fishing/ShellTag.h"
#include "engine/base/Random.h"
#include "support/Fixtures.h"

template <class T>
std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> out;
    for (engine::Node* c : parent->getChildren()) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

inline void writeFishingPictures(const std::function<void(const std::string&, int, int)>& add) {
    add("MiniGames/Fishing/sea.png", 640, 600);
    add("MiniGames/Fishing/bg.png", 640, 400);
    add("MiniGames/Fishing/chuan.png", 200, 100);
    add("MiniGames/Fishing/xian.png", 2, 10);
    add("MiniGames/Fishing/gou.png", 20, 30);
    for (int k = 1; k <= 16; ++k) add("MiniGames/Fishing/y" + std::to_string(k) + ".png", 80, 40);
    for (int k = 11; k <= 12; ++k) {
        for (int f = 1; f <= 4; ++f) {
            add("MiniGames/Fishing/y" + std::to_string(k) + "_" + std::to_string(f) + ".png", 90, 50);
        }
    }
    for (int b = 1; b <= 3; ++b) add("MiniGames/Fishing/beike" + std::to_string(b) + ".png", 60, 40);
    add("MiniGames/Fishing/pao.png", 20, 20);
}

class FishingTest : public MiniGameTest {
protected:
    static constexpr int kCountDownFrames = 240;
    static constexpr float kPivotX = 322, kPivotY = 663, kRestY = 413, kLine = 10;

    void SetUp() override {
        MiniGameTest::SetUp();
        writeFishingPictures([this](const std::string& name, int w, int h) {
            root.addPng(name, w, h, engine::Color4B(40, 90, 200, 255));
        });
        engine::FileUtils::getInstance().setResourceRoot(root.path());
        MiniGameFishingScene::registerInFrame();
        globle_GameId = kMiniGameFishing;
    }

    // Per fish: kind, direction roll (> 4 swims right), speed roll, y, offset roll.
    static std::vector<double> fishDraws(int kind, int dir, int speed, int y, int f) {
        return {double(kind), double(dir), double(speed), double(y), double(f)};
    }
    // Five small fish far off the left edge, swimming right at 1 point a frame along y 96.
    static std::vector<double> quietFish() {
        std::vector<double> out;
        for (int i = 0; i < 5; ++i) {
            for (double v : fishDraws(1, 9, 0, 96, 5)) out.push_back(v);
        }
        return out;
    }

    // The three first times (bonus, shell, bubbles) in seconds, then the first five fish.
    void build(int bonusSeconds = 15, int shellSeconds = 8, int bubbleSeconds = 6,
               const std::vector<double>& fishes = quietFish()) {
        engine::Random::queue({double(bonusSeconds), double(shellSeconds), double(bubbleSeconds)});
        showGame(fishes, scene, game);
    }
    void buildAndStart(int bonusSeconds = 15, int shellSeconds = 8, int bubbleSeconds = 6,
                       const std::vector<double>& fishes = quietFish()) {
        build(bonusSeconds, shellSeconds, bubbleSeconds, fishes);
        for (int i = 0; i < kCountDownFrames + 10 && game->getPlay().state() != 0; ++i) step();
        ASSERT_EQ(game->getPlay().state(), 0);
    }

    std::vector<FishTag*> fish() const { return childrenOf<FishTag>(game); }
    std::vector<ShellTag*> shells() const { return childrenOf<ShellTag>(game); }
    FishingHook& hook() const { return game->hook(); }
    void cast() { tap(engine::Vec2(320, 300)); }  // two frames

    // Puts a swimmer where the hook, cast now along its angle, passes once the line has grown by
    // `ahead` (in line lengths).
    void putOnTheCastPath(engine::Node* n, float ahead = 10) const {
        n->setPosition(engine::Vec2(kPivotX, kPivotY) +
                       Fishing::hookOffset(kLine * (hook().lineScale() + ahead), hook().angle()));
    }
    // A reel from a steep angle ends at once (the hook is already above its rest height), so the
    // tests cast when the hook hangs nearly straight down.
    void waitForSteepLineToPass() {
        for (int i = 0; i < 240 && (std::fabs(hook().angle()) > 5 || hook().isOut()); ++i) step();
    }
    static int reelsPlaying() {
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance().playingEffects()) n += e.second.file == "lagan.mp3";
        return n;
    }
    static bool reelPlaying() { return reelsPlaying() > 0; }

    fixtures::TempResourceRoot root;
    engine::Scene* scene = nullptr;
    MiniGameFishingScene* game = nullptr;
};
