// The pickups: how a batch is laid out ahead of the bird, what each kind does when the bird
// meets it, the boxes in which they count, and when they rise or are let go.
#include "BirdFlyFixture.h"

#include "engine/base/Ref.h"

using engine::RefPtr;
using engine::Vec2;
using namespace BirdFly;

namespace {

// The sprites the scene object shows with this picture (the rising signs of pickups).
std::vector<engine::Sprite*> signsOn(engine::Node* sceneObject, const std::string& picture) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : sceneObject->getChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(child);
        if (s && s->getTexture() && s->getTexture()->getName().find(picture) != std::string::npos) out.push_back(s);
    }
    return out;
}

}  // namespace

TEST_F(BirdFlyTest, ABatchIsLaidOutAheadOfTheBirdByItsDraws) {
    struct Batch {
        float flown;                // the bird's distance past the start when the batch comes
        std::vector<double> draws;  // roll (past the first band), size, per pickup: gap, height, rise
        BirdFlyKind kind;
        std::vector<Vec2> places;  // relative to the bird's x
        std::vector<float> rises;
        float nextSpawn;  // relative to the bird's x
    };
    const Batch batches[] = {
        // Near the start only hearts come, without a roll.
        {896, {2, 400, 40, 500, 200}, BirdFlyKind::Heart, {{512, 400}, {512 + 2 * (40 + 40), 500}}, {0, 0}, 512 + 160 + 400},
        // Past 6000: a roll above 50 gives black balloons, near the ground, each rising 2, 4 or 6.
        {7000,
         {51, 3, 0, 2, 50, 100, 3, 30, 192, 1, 300},
         BirdFlyKind::BlackBalloon,
         {{512, 0}, {512 + 2 * (50 + 50), 100}, {512 + 2 * 2 * (30 + 50), 192}},
         {4, 6, 2},
         512 + 320 + 600},
        // Past 10000: a roll above 60 gives storm clouds, high up, that do not rise.
        {10096,
         {61, 2, 600, 30, 480, 150},
         BirdFlyKind::StormCloud,
         {{512, 600}, {512 + 2 * (30 + 120), 480}},
         {0, 0},
         512 + 300 + 300},
    };
    buildAndTakeOff();
    const float S = game->getStartOffset();
    for (const Batch& b : batches) {
        SCOPED_TRACE(testing::Message() << "flown " << b.flown);
        for (BirdFlyElement* e : pickups()) e->leavePlay();
        const float birdX = S + b.flown;
        bird->setPositionX(birdX);
        bird->setVerticalSpeed(1);  // level flight for the frame
        engine::Random::queue(b.draws);
        step();
        EXPECT_EQ(engine::Random::queued(), 0u);
        const std::vector<BirdFlyElement*> batch = pickups();
        ASSERT_EQ(batch.size(), b.places.size());
        for (size_t i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(batch[i]->getKind(), b.kind) << i;
            EXPECT_EQ(batch[i]->getPosition(), Vec2(birdX, 0) + b.places[i]) << i;
            EXPECT_EQ(batch[i]->getRiseSpeed(), b.rises[i]) << i;
            EXPECT_EQ(batch[i]->getLocalZOrder(), 1);
        }
        EXPECT_EQ(layer->getNextSpawnX(), birdX + b.nextSpawn);
    }
}

TEST_F(BirdFlyTest, ABalloonCarriesItsStringBelowIt) {
    buildAndTakeOff();
    BirdFlyElement* balloon = pickupAtBird(BirdFlyKind::WhiteBalloon, Vec2(300, 0));
    ASSERT_EQ(balloon->getChildrenCount(), 2u);
    auto* string = dynamic_cast<engine::Sprite*>(balloon->getChildren().at(1));
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(pictureOf(string), "xian1.png");
    EXPECT_EQ(string->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(string->getPosition(), Vec2(0, -kBalloonH / 2));
}

TEST_F(BirdFlyTest, HeartsAndBalloonsChangeTheClockShowASignAndGo) {
    struct Case {
        BirdFlyKind kind;
        int frames;
        float verticalSpeed;  // after the frame; a bounce is 18
        const char* sign;
        const char* sound;
    };
    const Case cases[] = {
        {BirdFlyKind::Heart, 180, 5, "add3.png", "WhackBoo_time.mp3"},
        {BirdFlyKind::WhiteBalloon, 60, 18, "add1.png", "WhackBoo_normal.mp3"},
        {BirdFlyKind::BlackBalloon, -180, 18, "reduce3.png", "WhackBoo_baohu.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        buildAndTakeOff();
        const int limit = frameLimit();
        RefPtr<BirdFlyElement> taken(pickupAtBird(c.kind));
        step();
        EXPECT_EQ(frameLimit(), limit + c.frames);
        EXPECT_EQ(bird->getVerticalSpeed(), c.verticalSpeed);
        EXPECT_EQ(effectsPlayed().back(), c.sound);
        EXPECT_TRUE(taken->hasLeft());
        EXPECT_EQ(taken->getParent(), nullptr);

        // The sign appears where the pickup was on the window and rises 120 in 0.3 s, then fades.
        const std::vector<engine::Sprite*> signs = signsOn(game, c.sign);
        ASSERT_EQ(signs.size(), 1u);
        EXPECT_EQ(signs[0]->getLocalZOrder(), 2);
        const Vec2 at = taken->getPosition() + layer->getPosition();
        EXPECT_EQ(signs[0]->getPosition(), at);
        step(18);
        EXPECT_EQ(signs[0]->getPosition(), at + Vec2(0, 120));
        EXPECT_EQ(signs[0]->getOpacity(), 255);
        step(19);
        EXPECT_TRUE(signsOn(game, c.sign).empty()) << "faded out and gone";
        director()->reset();
    }
}

TEST_F(BirdFlyTest, APickupCountsInsideItsBoxBalloonsAndStormCloudsOnlyInTheInnerPart) {
    struct Case {
        BirdFlyKind kind;
        Vec2 offset;  // from the bird's centre
        bool counts;
    };
    // Heart box: (40 + 80) / 2 by (40 + 60) / 2. Balloon: 0.7 of (50 + 80) / 2 by 0.7 of (70 + 60) / 2.
    // Storm cloud: 0.7 of (120 + 80) / 2 by 0.7 of (80 + 60) / 2.
    const Case cases[] = {
        {BirdFlyKind::Heart, {59, 0}, true},         {BirdFlyKind::Heart, {-60, 0}, false},
        {BirdFlyKind::Heart, {0, 49}, true},         {BirdFlyKind::Heart, {0, -50}, false},
        {BirdFlyKind::WhiteBalloon, {45, 0}, true},  {BirdFlyKind::WhiteBalloon, {46, 0}, false},
        {BirdFlyKind::BlackBalloon, {0, -45}, true}, {BirdFlyKind::BlackBalloon, {0, 46}, false},
        {BirdFlyKind::StormCloud, {69, 48}, true},   {BirdFlyKind::StormCloud, {71, 0}, false},
        {BirdFlyKind::StormCloud, {0, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.offset.x << ", " << c.offset.y);
        buildAndTakeOff();
        const int limit = frameLimit();
        RefPtr<BirdFlyElement> e(pickupAtBird(c.kind, c.offset));
        step();
        const bool counted = c.kind == BirdFlyKind::StormCloud ? !layer->areControlsOn() : frameLimit() != limit;
        EXPECT_EQ(counted, c.counts);
        if (c.kind != BirdFlyKind::StormCloud) {
            EXPECT_EQ(e->hasLeft(), c.counts);
        }
        director()->reset();
    }
}

TEST_F(BirdFlyTest, AStormCloudStopsTheBirdWhichFallsStraightDownAndNothingCountsAfterIt) {
    buildAndTakeOff();
    hold();
    step();
    ASSERT_TRUE(layer->isRising());
    RefPtr<BirdFlyElement> storm(pickupAtBird(BirdFlyKind::StormCloud));
    step();
    EXPECT_FALSE(layer->areControlsOn());
    EXPECT_FALSE(layer->isRising());
    EXPECT_EQ(bird->getHorizontalSpeed(), 0);
    EXPECT_EQ(pictureOf(bird->getPicture()), "n4.png");
    EXPECT_EQ(bird->getPicture()->getActionByTag(Bird::kFlapTag), nullptr);
    EXPECT_EQ(effectsPlayed().back(), "WhackBoo_boom.mp3");
    EXPECT_FALSE(storm->hasLeft()) << "a storm cloud stays";

    std::vector<RefPtr<engine::Sprite>> flashes;
    for (engine::Node* child : layer->getChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(child);
        if (s && s->getTexture() && pictureOf(s) == "dian1.png") flashes.emplace_back(s);
    }
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->getLocalZOrder(), 2);
    EXPECT_EQ(flashes[0]->getPosition(), bird->getPosition());

    // Straight down; a heart in the way does nothing; the play ends on the ground.
    const float x = bird->getPositionX();
    const int limit = frameLimit();
    RefPtr<BirdFlyElement> heart(pickupAtBird(BirdFlyKind::Heart));
    for (int i = 0; i < 120 && game->getPlay().state() == 0; ++i) {
        step();
        EXPECT_EQ(bird->getPositionX(), x);
    }
    EXPECT_EQ(frameLimit(), limit);
    EXPECT_FALSE(heart->hasLeft());
    EXPECT_EQ(game->getPlay().state(), 2);
    EXPECT_EQ(panels(), 1);
    step(36);
    EXPECT_EQ(flashes[0]->getParent(), nullptr) << "the flash has faded out";
}

TEST_F(BirdFlyTest, TwoPickupsMetInOneFrameBothCount) {
    buildAndTakeOff();
    const int limit = frameLimit();
    pickupAtBird(BirdFlyKind::Heart, Vec2(-10, 0));
    pickupAtBird(BirdFlyKind::WhiteBalloon, Vec2(10, 0));
    step();
    EXPECT_EQ(frameLimit(), limit + 240);
    EXPECT_EQ(bird->getVerticalSpeed(), 18);
    EXPECT_TRUE(pickups().empty());
}

TEST_F(BirdFlyTest, PickupsRiseOnlyNearTheWindowAndAreLetGoBehindTheBird) {
    buildAndTakeOff();
    // The window x of a pickup placed off the bird is 167 + its offset after the next frame.
    RefPtr<BirdFlyElement> far(pickupAtBird(BirdFlyKind::BlackBalloon, Vec2(1000, -300)));
    RefPtr<BirdFlyElement> near(pickupAtBird(BirdFlyKind::BlackBalloon, Vec2(700, -300)));
    RefPtr<BirdFlyElement> behind(pickupAtBird(BirdFlyKind::Heart, Vec2(-346, 0)));
    RefPtr<BirdFlyElement> justBehind(pickupAtBird(BirdFlyKind::Heart, Vec2(-340, -200)));
    far->setRiseSpeed(4);
    near->setRiseSpeed(4);
    const float farY = far->getPositionY(), nearY = near->getPositionY();
    const int limit = frameLimit();
    step();
    EXPECT_EQ(far->getPositionY(), farY);
    EXPECT_EQ(near->getPositionY(), nearY + 4);
    EXPECT_TRUE(behind->hasLeft()) << "more than half the window and its width behind";
    EXPECT_FALSE(justBehind->hasLeft());
    EXPECT_EQ(frameLimit(), limit) << "a pickup let go has no effect";
    EXPECT_TRUE(effectsPlayed().empty());
}
