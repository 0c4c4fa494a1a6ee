// The bird flight game on a clean engine and frame, in the 640 by 960 design, with pictures of
// their own sizes so that the bird's box and each pickup's box differ: the bird 80 by 60, a
// heart 40 by 40, balloons 50 by 70, a storm cloud 120 by 80. Helpers build and show the scene,
// take off (the first tap), hold and release the screen, and put a pickup where a test wants it.
#pragma once

#include <vector>

#include "Classes/MiniGameFrame/MiniGameFixture.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameTapLayer.h"
#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"
#include "engine/base/Random.h"
#include "support/Fixtures.h"

class BirdFlyTest : public MiniGameTest {
protected:
    static constexpr float W = 640.0f;
    static constexpr float H = 960.0f;
    static constexpr float kBirdW = 80.0f, kBirdH = 60.0f;
    static constexpr float kHeartSide = 40.0f;
    static constexpr float kBalloonW = 50.0f, kBalloonH = 70.0f;
    static constexpr float kStormW = 120.0f, kStormH = 80.0f;

    void SetUp() override {
        MiniGameTest::SetUp();
        const engine::Color4B grey(128, 128, 128, 255);
        for (const char* n : {"n1.png", "n2.png", "n3.png", "n4.png"}) pictures.addPng(folder + n, 80, 60, grey);
        pictures.addPng(folder + "xin.png", 40, 40, grey);
        pictures.addPng(folder + "qiqiu1.png", 50, 70, grey);
        pictures.addPng(folder + "qiqiu2.png", 50, 70, grey);
        pictures.addPng(folder + "wuyun.png", 120, 80, grey);
        MiniGameBirdFlyScene::registerInFrame();
        globle_GameId = kMiniGameBirdFly;
    }

    // Builds and shows the scene; the random values given are served first, in draw order.
    void build(const std::vector<double>& randoms = {}) {
        ASSERT_NO_FATAL_FAILURE(showGame(randoms, scene, game));
        layer = game->getPlayLayer();
        bird = layer->getBird();
    }
    // The child's finger comes down on the overlay: the bird takes off in that frame. The finger
    // is lifted in the test's next frame.
    void takeOff() {
        step(2);
        touch(1, engine::Vec2(W / 2, H / 2), engine::TouchPhase::Began);
        step();
        touch(1, engine::Vec2(W / 2, H / 2), engine::TouchPhase::Ended);
        ASSERT_EQ(game->getPlay().state(), 0);
        ASSERT_EQ(bird->getFlightState(), BirdFly::kBirdFlying);
    }
    void buildAndTakeOff(const std::vector<double>& randoms = {}) {
        build(randoms);
        takeOff();
    }
    static void hold(int id = 2) { touch(id, engine::Vec2(W / 2, H / 2), engine::TouchPhase::Began); }
    static void release(int id = 2) { touch(id, engine::Vec2(W / 2, H / 2), engine::TouchPhase::Ended); }

    // A pickup of the play layer, placed relative to the bird as it will stand in the next frame.
    BirdFlyElement* pickupAtBird(BirdFly::BirdFlyKind kind, engine::Vec2 offset = engine::Vec2::ZERO) {
        BirdFlyElement* e = BirdFlyElement::createPickup(kind, layer);
        e->setPosition(birdNextFrame() + offset);
        layer->addChild(e, BirdFlyGameLayer::kPickupZ);
        return e;
    }
    // Where the bird stands after its own step in the next frame, when nothing touches it.
    engine::Vec2 birdNextFrame() const {
        const float vs = bird->getVerticalSpeed() - 1;
        return bird->getPosition() + engine::Vec2(bird->getHorizontalSpeed(), vs);
    }
    static std::string pictureOf(const engine::Sprite* s) {
        const std::string& name = s->getTexture()->getName();
        return name.substr(name.rfind('/') + 1);
    }

    int panels() const { return static_cast<int>(findAll<MiniGameGameOver>(scene).size()); }
    std::vector<BirdFlyElement*> pickups() const {
        std::vector<BirdFlyElement*> out;
        for (BirdFlyElement* e : findAll<BirdFlyElement>(layer)) out.push_back(e);
        return out;
    }
    MiniGameCommomBgLayer* topBar() const { return game->getPlay().topBar(); }
    int frameLimit() const { return game->getPlay().clock().frameLimit(); }

    fixtures::TempResourceRoot pictures;
    const std::string folder = "MiniGames/BirdFly/";
    engine::Scene* scene = nullptr;
    MiniGameBirdFlyScene* game = nullptr;
    BirdFlyGameLayer* layer = nullptr;
    Bird* bird = nullptr;
};
