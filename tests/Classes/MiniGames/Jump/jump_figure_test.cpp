// The figure: its idle bounce, the launch that waits for the next bounce, pads that throw it up,
// the fall that ends the play, the sideways wrap and the score that follows the greatest height.
#include <gtest/gtest.h>

#include "JumpFixture.h"

using namespace engine;
using namespace Jump;

namespace {

using FigureTest = JumpTest;
constexpr int kLongestRiseFrames = 10 * 60;  // a launch climbs for far less before it turns

// Sixty-three moves at 15.5 down to -15.5 bring it back; the 64th frame is the bounce, which
// plays the sound and does not move it.
TEST_F(FigureTest, BouncesInPlaceUntilTappedWithTheSoundAtEachBounce) {
    build();
    clearPads();
    EXPECT_FLOAT_EQ(figure->getPositionY(), kStartY);
    step(32);
    EXPECT_GT(figure->getPositionY(), kStartY + 200);
    step(31);
    EXPECT_NEAR(figure->getPositionY(), kStartY, 1e-3);
    EXPECT_EQ(bounceSounds(), 0);
    const float before = figure->getPositionY();
    step();
    EXPECT_EQ(bounceSounds(), 1);
    EXPECT_FLOAT_EQ(figure->getPositionY(), before);
    EXPECT_FLOAT_EQ(figure->getVerticalSpeed(), kIdleBounce);
    EXPECT_EQ(figure->getJumpState(), kJumpIdle);
    step(64);
    EXPECT_EQ(bounceSounds(), 2);
    EXPECT_NEAR(figure->getPositionY(), kStartY, 1e-3);
}

TEST_F(FigureTest, ATapWhileRisingLaunchesOnlyAtTheNextBounce) {
    build();
    clearPads();
    step(10);
    game->goStart();
    EXPECT_EQ(figure->getJumpState(), kJumpLaunchRequested);
    step(53);  // frame 63: still on the way down
    EXPECT_EQ(figure->getJumpState(), kJumpLaunchRequested);
    const float y = figure->getPositionY();
    step();  // frame 64: the speed reaches -16
    EXPECT_EQ(figure->getJumpState(), kJumpInFlight);
    EXPECT_FLOAT_EQ(figure->getVerticalSpeed(), kLaunchSpeed);
    EXPECT_FLOAT_EQ(figure->getBounceSpeed(), kLaunchBounce);
    EXPECT_FLOAT_EQ(figure->getPositionY(), y) << "the launch frame does not move";
    EXPECT_EQ(bounceSounds(), 1);
    step();
    EXPECT_FLOAT_EQ(figure->getPositionY(), y + 35.5f);

    game->goStart();  // a second tap changes nothing in flight
    EXPECT_EQ(figure->getJumpState(), kJumpInFlight);
}

// The speed after a contact, from the speed before the frame (gravity first takes 0.5).
TEST_F(FigureTest, APadRaisesTheSpeedToTheBounceSpeedButNeverLowersIt) {
    struct Case {
        float before;
        float after;
    };
    for (const Case& c : {Case{10.5f, 18.0f}, Case{-6.0f, 18.0f}, Case{20.5f, 20.0f}}) {
        SCOPED_TRACE(c.before);
        buildAndLaunchInEmptySky();
        figure->setVerticalSpeed(c.before);
        auto pad = padAt(figureNextFrame());
        const int sounds = bounceSounds();
        step();
        EXPECT_TRUE(pad->hasLeft());
        EXPECT_TRUE(pads().empty());
        EXPECT_FLOAT_EQ(figure->getVerticalSpeed(), c.after);
        EXPECT_EQ(bounceSounds(), sounds + 1);
        director()->reset();
        AudioEngine::getInstance().reset();
    }
}

// Contact needs the centres closer than half the summed sizes: 80 across, 55 up or down.
TEST_F(FigureTest, PadContactIsStrictOnBothAxes) {
    struct Case {
        Vec2 offset;
        bool taken;
    };
    const Case cases[] = {
        {{79.9f, 0}, true}, {{80, 0}, false}, {{-79.9f, 54.9f}, true}, {{0, 55}, false}, {{0, -54.9f}, true},
    };
    buildAndLaunchInEmptySky();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        figure->setVerticalSpeed(5);
        figure->setPosition(W / 2, 2000);
        auto pad = padAt(figureNextFrame() + c.offset);
        step();
        EXPECT_EQ(pad->hasLeft(), c.taken);
        if (!pad->hasLeft()) pad->leavePlay();
    }
}

TEST_F(FigureTest, PadsActOnlyInFlightAndFarBelowOnesLeave) {
    build();
    clearPads();
    auto idlePad = padAt(figureNextFrame());
    step();
    EXPECT_FALSE(idlePad->hasLeft()) << "pads wait for the launch";
    idlePad->leavePlay();

    launch();
    figure->setPosition(W / 2, 3000);
    figure->setVerticalSpeed(0.5f);  // stays at 3000 for the next frame
    auto justAbove = padAt(Vec2(0, 3000 - 0.8f * H));
    auto below = padAt(Vec2(0, 3000 - 0.8f * H - 1));
    step();
    EXPECT_FALSE(justAbove->hasLeft());
    EXPECT_TRUE(below->hasLeft());
}

TEST_F(FigureTest, AFallOfMoreThanOneScreenEndsThePlayExactlyOneDoesNot) {
    buildAndLaunchInEmptySky();
    ASSERT_TRUE(stepUntil([&] { return figure->getFallStartHeight() != 0; }, kLongestRiseFrames)) << "no fall began";
    const float start = figure->getFallStartHeight();
    EXPECT_GT(start, 1000);

    figure->setPositionY(start - H);
    figure->comfirmGameOver();
    EXPECT_EQ(game->getPlay().state(), 0);
    figure->setPositionY(start - H - 0.5f);
    figure->comfirmGameOver();
    EXPECT_EQ(game->getPlay().state(), 1);
}

TEST_F(FigureTest, AnUpwardSpeedStartsTheFallCountAgain) {
    buildAndLaunchInEmptySky();
    ASSERT_TRUE(stepUntil([&] { return figure->getFallStartHeight() != 0; }, kLongestRiseFrames)) << "no fall began";
    step(30);  // well into the fall, half a screen down
    padAt(figureNextFrame());
    step();
    EXPECT_NE(figure->getFallStartHeight(), 0) << "the contact frame was still a falling one";
    step();
    EXPECT_EQ(figure->getFallStartHeight(), 0);
    const float apex = figure->getPositionY() + 17.0f * 18.0f;  // roughly where the new fall begins
    ASSERT_TRUE(stepUntil([&] { return figure->getFallStartHeight() != 0; }, kLongestRiseFrames)) << "no fall began";
    EXPECT_NEAR(figure->getFallStartHeight(), apex, 20.0f);
    EXPECT_EQ(game->getPlay().state(), 0);
}

// Steering follows the latest reading, held to +-0.6 g, 25 units a frame per g.
TEST_F(FigureTest, TiltSteersAndLeavingOneSideEntersAtTheOther) {
    struct Case {
        double tilt;
        float speed;
    };
    buildAndLaunchInEmptySky();
    for (const Case& c : {Case{0.2, 5.0f}, Case{-0.3, -7.5f}, Case{2.0, 15.0f}, Case{-0.6, -15.0f}, Case{0, 0}}) {
        SCOPED_TRACE(c.tilt);
        director()->queueAcceleration(c.tilt, 0.1, -0.9);
        step();
        EXPECT_DOUBLE_EQ(layer->getLatestReading().x, c.tilt);
        EXPECT_FLOAT_EQ(figure->getHorizontalSpeed(), c.speed);
    }
    director()->queueAcceleration(0.6, 0, 0);
    figure->setPositionX(W - 10);
    step();
    EXPECT_FLOAT_EQ(figure->getPositionX(), 0);
    director()->queueAcceleration(-0.6, 0, 0);
    figure->setPositionX(10);
    step();
    EXPECT_FLOAT_EQ(figure->getPositionX(), W);
    EXPECT_TRUE(Log::contains("acc: x = -0.600000, y = 0.000000, z = 0.000000"));
}

TEST_F(FigureTest, TheScoreFollowsTheHighestPointButTheBarOnlyFromTheLaunch) {
    build();
    clearPads();
    step(32);
    const int idleTop = game->getPlay().score();
    EXPECT_EQ(idleTop, static_cast<int>(figure->getPositionY()));
    EXPECT_GT(idleTop, 300);
    step(2);
    EXPECT_EQ(shownDigits(game->getPlay().topBar()->getScoreLabel()), "0");
    step(10);
    EXPECT_EQ(game->getPlay().score(), idleTop) << "coming down takes nothing off";

    launch();
    step(10);
    EXPECT_EQ(game->getPlay().score(), static_cast<int>(figure->getPositionY()));
    step();
    const std::string bar = shownDigits(game->getPlay().topBar()->getScoreLabel());
    ASSERT_FALSE(bar.empty());
    EXPECT_GT(std::stoi(bar), idleTop);
    EXPECT_LE(std::stoi(bar), game->getPlay().score());
}

}  // namespace
