// A child plays the brick breaker through the host: from the hub's cell through the intro into
// the play, keeping the ball up with a finger on the paddle for a while, then letting it go,
// to the game-over panel, the result screen and back to the hub.
#include <gtest/gtest.h>

#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGames/BreakOut/Ball.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/BreakOut/Plate.h"
#include "MiniGames/BreakOut/PropElement.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

namespace {

constexpr int kCarefulFrames = 1500;
constexpr int kGiveUpFrames = 6000;
constexpr int kFinger = 1;
constexpr int kSecondFinger = 2;

class BreakOutScenario : public MiniGameScenario<MiniGameBreakOutScene> {
protected:
    void prepare() override {
        engine::Random::clearQueue();
        engine::Random::seed(20240611u);
        const engine::Color4B brick(200, 80, 60, 255), bar(90, 90, 110, 255), white(240, 240, 240, 255);
        for (int n = 1; n <= 5; ++n)
            h.writePng("MiniGames/BreakOut/zhuankuai" + std::to_string(n) + ".png", 48, 24, brick);
        h.writePng("MiniGames/BreakOut/tiao.png", 600, 10, bar);
        h.writePng("MiniGames/BreakOut/hengtiao.png", 120, 20, bar);
        h.writePng("MiniGames/BreakOut/qiu.png", 20, 20, white);
        h.writePng("MiniGames/BreakOut/daoju1.png", 30, 30, white);
        h.writePng("MiniGames/BreakOut/daoju2.png", 20, 40, white);
        h.writePng("MiniGames/BreakOut/daoju3.png", 30, 30, white);
        h.writePng("MiniGames/BreakOut/bj.png", 640, 960, engine::Color4B(30, 40, 70, 255));
    }
    void TearDown() override {
        MiniGameScenario::TearDown();
        engine::Random::clearQueue();
    }

    void finger(int id, const engine::Vec2& at, engine::TouchPhase phase) {
        h.host().queueTouch(id, h.director()->convertToUI(at), phase);
    }

    // The ball coming down nearest the paddle, or null.
    const BreakOut::Ball* fallingBall() const {
        const BreakOut::Ball* best = nullptr;
        for (const BreakOut::Ball* b : game()->getBalls()) {
            if (b->isLost() || b->getVerticalSpeed() >= 0) continue;
            if (!best || b->getPositionY() < best->getPositionY()) best = b;
        }
        return best;
    }

    // One frame of a careful child: the finger slides the paddle under the falling ball, and a
    // riding rocket is sent off with a tap of another finger high up.
    void playCarefully() {
        if (const BreakOut::Ball* b = fallingBall()) {
            const float dx = b->getPositionX() - game()->getPaddle()->getPositionX();
            _fingerX += dx;
            finger(kFinger, engine::Vec2(_fingerX, kFingerY), engine::TouchPhase::Moved);
        }
        const BreakOut::PropElement* rocket = game()->getRocket();
        if (rocket && rocket->getRocketState() == BreakOut::kRocketRiding) {
            finger(kSecondFinger, engine::Vec2(320, 600), engine::TouchPhase::Began);
            h.step();
            finger(kSecondFinger, engine::Vec2(320, 600), engine::TouchPhase::Ended);
        }
        h.step();
    }

    static constexpr float kFingerY = 60;
    float _fingerX = 320;
};

TEST_F(BreakOutScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameBreakOut));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    EXPECT_EQ(game()->getPlay().state(), 0) << "no start overlay: the ball is already moving";
    const engine::Vec2 ballStart = game()->getBalls().at(0)->getPosition();
    h.step();
    EXPECT_NE(game()->getBalls().at(0)->getPosition(), ballStart);

    finger(kFinger, engine::Vec2(_fingerX, kFingerY), engine::TouchPhase::Began);
    h.step();
    for (int i = 0; i < kCarefulFrames && game()->getPlay().state() == 0; ++i) {
        playCarefully();
        if (i == kCarefulFrames / 2) {
            ASSERT_TRUE(h.screenshot(h.writableDir() + "brick-play.png"));
        }
    }
    EXPECT_GT(game()->getPlay().score(), 0);

    // The child lets go and watches the balls fall.
    finger(kFinger, engine::Vec2(_fingerX, kFingerY), engine::TouchPhase::Ended);
    for (int i = 0; i < kGiveUpFrames && game()->getPlay().state() == 0; ++i) h.step();
    ASSERT_NE(game()->getPlay().state(), 0) << "the play ends once no ball or no brick is left";
    const int score = game()->getPlay().score();
    EXPECT_TRUE(game()->getBallsLeft() == 0 || game()->getBricksLeft() == 0);

    h.step(30);  // the panel pops in
    ASSERT_NE(on<MiniGameGameOver>(), nullptr);
    finishPracticeRound(h, score, {"GAME_HITBRICK_HIGHSCORE", "brick-result.png", true, [&](MiniGameResult* r) {
                                       EXPECT_EQ(r->getCoins(), score >= 100 ? 50 : score / 2);
                                   }});
}

}  // namespace
