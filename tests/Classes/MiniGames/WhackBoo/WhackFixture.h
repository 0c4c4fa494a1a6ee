// The whack game on a clean engine and frame: its scene built and run, the count-down over, and
// helpers that bring an item out of its hole, tap it and name the picture it shows. Pictures are
// the engine's 64 by 64 placeholders, so hole (i, j) stands at (120 + 200 j, 569 - 185 i) in the
// 640 by 960 design and an item rests at (32, 16) in its hole.
#pragma once

#include <string>
#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "engine/base/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

class WhackTest : public MiniGameTest {
protected:
    static constexpr int kMoveFrames = 18;    // 0.3 s
    static constexpr int kHitFrames = 18;     // three steps of 0.1 s
    static constexpr int kPointsFrames = 54;  // 0.3 + 0.5 + 0.1 s
    static constexpr int kCountDownFrames = 240;

    void SetUp() override {
        MiniGameTest::SetUp();
        MiniGameWhackBooLayer::registerInFrame();
        globle_GameId = kMiniGameWhackBoo;
    }

    void build() {
        scene = MiniGameWhackBooLayer::scene();
        ASSERT_NE(scene, nullptr);
        director()->runWithScene(scene);
        game = findLayer<MiniGameWhackBooLayer>(scene);
        ASSERT_NE(game, nullptr);
    }
    void buildAndStart() {
        build();
        for (int i = 0; i < kCountDownFrames + 10 && game->getPlay().state() != 0; ++i) step();
        ASSERT_EQ(game->getPlay().state(), 0);
    }
    // Started, with the two timers off: the test makes the waves and sets the seconds itself.
    void buildScripted() {
        buildAndStart();
        game->unschedule(&MiniGameWhackBooLayer::createWhack);
        game->unschedule(&MiniGameWhackBooLayer::updateTime);
        engine::AudioEngine::getInstance().reset();  // the count-down's sounds
    }

    // The seconds timer fires until n seconds are played, as a play that long makes it.
    void playUntilSecond(int n) {
        for (int s = 0; s < n && game->getSecondsPlayed() < n; ++s) game->updateTime(1.0f);
        ASSERT_EQ(game->getSecondsPlayed(), n);
    }
    MiniGameWhackItem* item(size_t i) const { return game->getItems().at(i); }
    // Sends item i out with the given type and waits until it is fully out.
    MiniGameWhackItem* bringOut(size_t i, whackType type, int seconds = 1) {
        MiniGameWhackItem* it = item(i);
        it->setOut(true);
        it->initCardPicType(type);
        it->showPicture(MiniGameUtil::getWhackBooPath(picName[type]));
        it->goOut(engine::Vec2(0, MiniGameWhackBooLayer::kOutDistance), seconds);
        step(kMoveFrames);
        return it;
    }
    void tapItem(MiniGameWhackItem* it) { game->selectCardItemMenuCallFunc(it); }

    static std::string pictureOf(const MiniGameWhackItem* it) {
        auto* sprite = dynamic_cast<engine::Sprite*>(it->getNormalImage());
        if (!sprite || !sprite->getTexture()) return "";
        const std::string& name = sprite->getTexture()->getName();
        const size_t slash = name.find_last_of('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }
    int panels() const { return countNodes<MiniGameGameOver>(scene); }
    int frameCount() const { return game->getPlay().clock().frameCount(); }

    engine::Scene* scene = nullptr;
    MiniGameWhackBooLayer* game = nullptr;
};
