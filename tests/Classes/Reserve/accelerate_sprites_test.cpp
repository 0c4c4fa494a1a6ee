// The tilt-to-pour and shake sprites, driven by accelerometer readings and touches through the
// director's input queue, as a device would deliver them.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Story/StoryFixture.h"
#include "Reserve/KLPourOutAccelerateSprite.h"
#include "Reserve/KLShakeAccelerateSprite.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

// Feeds readings and touches to two sprites and records what they tell their delegates. The pour
// sprite turns its x reading into a target angle, moves towards it by two degrees a reading and
// pours near the minimum angle; a touch turns it there at a steady speed instead. The shake sprite
// reports each frame in which the latest reading is strong enough on one axis. Both depend on
// listeners that exist only on a running stage, so the order of adding, switching on and stepping
// decides whether a reading is heard.
constexpr Size kJugSize{100, 160};
constexpr Vec2 kJugAt{320, 480};

// Keeps the reported rotations in order and counts the pours, so tests can tell a reported reading
// from the one that pours.
struct PourRecorder : KLPourOutAccelerateSpriteDelegate {
    void didChangeSpriteRotation(float rotation) override { rotations.push_back(rotation); }
    void didStartSpritePourOut(KLPourOutAccelerateSprite* sprite) override {
        ++pours;
        // Read inside the callback, as this is the angle at the moment of the pour.
        rotationAtPour = sprite->getRotation();
    }
    std::vector<float> rotations;
    int pours = 0;
    float rotationAtPour = 0;
};

struct ShakeRecorder : KLShakeAccelerateSpriteDelegate {
    void didShakeSprite(KLShakeAccelerateSprite*) override { ++shakes; }
    int shakes = 0;
};

// Gives each test a running stage, a jug picture of known size and one recorder for each kind of
// sprite.
class AccelerateSpriteTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        picture("jug.png", static_cast<int>(kJugSize.width), static_cast<int>(kJugSize.height));
        picture(KLPourOutAccelerateSprite::kTipPicture, 30, 60);
        picture(KLShakeAccelerateSprite::kTipPicture1, 30, 40);
        picture(KLShakeAccelerateSprite::kTipPicture2, 30, 40);
        _stage = show(Scene::create());
    }
    // Makes a pour sprite that stands at its start angle. With onStage false it is neither added
    // nor stepped, for tests that change it before entry or need it without a parent.
    KLPourOutAccelerateSprite* jug(float start, float minimum, float maximum, bool onStage = true) {
        auto* sprite = KLPourOutAccelerateSprite::spriteWithFileName("jug.png");
        sprite->setPosition(kJugAt);
        sprite->setPourOutAngleRange(start, minimum, maximum);
        sprite->setDelegate(&pour);
        if (onStage) {
            _stage->addChild(sprite);
            step();  // listeners made now are first asked in the next frame
        }
        return sprite;
    }
    // Does not step by itself, and the accelerometer stays off until a test switches it on.
    KLShakeAccelerateSprite* shaker(bool onStage = true) {
        auto* sprite = KLShakeAccelerateSprite::spriteWithFileName("jug.png");
        sprite->setPosition(kJugAt);
        sprite->setDelegate(&shake);
        if (onStage) _stage->addChild(sprite);
        return sprite;
    }
    // One reading and the frame that delivers it. Only x sets the target, at 300 degrees per unit:
    // -0.2 gives -60 and -0.5 gives -150 before the range is applied.
    static void tilt(double x, double y = 0, double z = -1) {
        director()->queueAcceleration(x, y, z);
        step();
    }
    static size_t listenersOf(const Node* node) { return director()->getEventDispatcher()->countListenersFor(node); }

    Scene* _stage = nullptr;
    PourRecorder pour;
    ShakeRecorder shake;
};

// --- tilt to pour

TEST_F(AccelerateSpriteTest, AMissingPictureGivesNoSprite) {
    // With placeholders on, a missing file would still give a texture. The cache is shared, so the
    // setting has to be put back at the end.
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    EXPECT_EQ(KLPourOutAccelerateSprite::spriteWithFileName("none.png"), nullptr);
    EXPECT_EQ(KLShakeAccelerateSprite::spriteWithFileName("none.png"), nullptr);
    EXPECT_EQ(KLPourOutAccelerateSprite::spriteWithFileName(nullptr), nullptr);
    TextureCache::getInstance()->setPlaceholdersEnabled(true);
}

TEST_F(AccelerateSpriteTest, ANewPourSpriteSwitchesTheDeviceAccelerometerOnAtTheFrameInterval) {
    // Switched off first, so that the check below shows the sprite itself turning it on, at
    // creation and before it is on a stage.
    director()->setAccelerometerEnabled(false);
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0, false);
    EXPECT_TRUE(director()->isAccelerometerEnabled());
    EXPECT_DOUBLE_EQ(director()->getAccelerometerInterval(), director()->getAnimationInterval());
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    EXPECT_TRUE(sprite->isTouchEnabled());
    EXPECT_EQ(sprite->getPourOutMode(), kPourOutModeTilting);
}

TEST_F(AccelerateSpriteTest, AFullTiltTurnsTwoDegreesAReadingAndPoursOneStepAboveTheMinimum) {
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0);
    tilt(-0.5);  // -150 degrees: held at the minimum
    EXPECT_FLOAT_EQ(sprite->getTargetAngle(), -90);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -2);
    // The limit of 60 readings is above the 44 that are needed and keeps a sprite that never pours
    // from looping for ever.
    for (int i = 0; i < 60 && pour.pours == 0; ++i) tilt(-0.5);
    EXPECT_EQ(pour.pours, 1);
    // Pouring starts one step of two degrees before the minimum, so -90 itself is not reached by
    // tilting.
    EXPECT_FLOAT_EQ(pour.rotationAtPour, -88);
    // Every reading before the pour was reported, the pouring one was not.
    ASSERT_EQ(pour.rotations.size(), 43u);
    // 43 reports of two degrees each end at -86; reading 44 turns the sprite to -88 and pours
    // instead of reporting.
    EXPECT_FLOAT_EQ(pour.rotations.back(), -86);
    EXPECT_FALSE(sprite->getAccelerometerStatu());
    EXPECT_FALSE(sprite->isTouchEnabled());
    // Both listeners are gone after the pour, which is why the tilt and the tap that follow change
    // nothing.
    EXPECT_EQ(listenersOf(sprite), 0u);
    tilt(-0.5);
    tap(kJugAt);
    step(60);
    EXPECT_EQ(pour.pours, 1);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -88);
}

TEST_F(AccelerateSpriteTest, AnOddDistanceToTheMinimumNeverPoursByTilt) {
    KLPourOutAccelerateSprite* sprite = jug(-1, -90, 0);
    // From -1 the angles are -3, -5 and so on to -89, passing over -88, the one angle at which a
    // tilt pours here. 80 readings are far more than the 44 steps to get there.
    for (int i = 0; i < 80; ++i) tilt(-0.5);
    EXPECT_EQ(pour.pours, 0);
    // It comes to rest within one step of the minimum and stays there.
    EXPECT_FLOAT_EQ(sprite->getRotation(), -89);
    // Still pourable by touch: the last degree takes a hundredth of a second.
    tap(kJugAt);
    EXPECT_EQ(pour.pours, 1);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -90);
}

TEST_F(AccelerateSpriteTest, TheTargetMovesOnlyForANegativeTiltThatChangesMoreThanTheThreshold) {
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0);
    const struct {
        double x;
        float target;
    } readings[] = {
        {0.5, 0},        // tilting the other way never moves it
        {0.0, 0},        //
        {-0.06, 0},      // -18 degrees: within the threshold
        {-0.2, -60},     // -60
        {-0.2666, -60},  // -79.98: within 20 of -60
        {-0.27, -81},    // -81: more than 20 away
        {-1.0, -90},     // held at the minimum
        {0.9, -90},      //
        {-0.05, -15},    // back up
    };
    // The rows run in order on one sprite, and each is compared with the target in force, not with
    // the last reading. -81 is about one degree from the reading before it but 21 from the target
    // of -60, so the target moves.
    for (const auto& r : readings) {
        tilt(r.x);
        EXPECT_NEAR(sprite->getTargetAngle(), r.target, 1e-3) << r.x;
    }
}

TEST_F(AccelerateSpriteTest, TheSpriteHoldsStillWithinOneStepOfTheTargetAndTurnsBackUp) {
    KLPourOutAccelerateSprite* sprite = jug(-30, -90, 0);
    tilt(-0.1);  // target -30: already there
    EXPECT_FLOAT_EQ(sprite->getRotation(), -30);
    tilt(-0.2);  // target -60: turning down
    EXPECT_FLOAT_EQ(sprite->getRotation(), -32);
    // Thirteen of these readings bring it from -32 to -58; the others must leave it there, since
    // the target is only one step away.
    for (int i = 0; i < 30; ++i) tilt(-0.2);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -58);  // within a step of the target: still
    tilt(-0.01);                                  // target -3: turning up
    EXPECT_FLOAT_EQ(sprite->getRotation(), -56);
    // Going up, it stops at -4 because -3 is less than a step away; another step would carry it
    // past the target.
    for (int i = 0; i < 40; ++i) tilt(-0.01);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -4);
    EXPECT_EQ(pour.pours, 0);
}

TEST_F(AccelerateSpriteTest, ARotationOutsideTheRangeIsLeftAloneButStillReported) {
    // A start of 10 lies above the maximum of 0, so the sprite is already out of range before the
    // first reading.
    KLPourOutAccelerateSprite* sprite = jug(10, -90, 0);
    tilt(-0.5);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 10);
    ASSERT_EQ(pour.rotations.size(), 1u);
    EXPECT_FLOAT_EQ(pour.rotations[0], 10);
}

TEST_F(AccelerateSpriteTest, ATouchOnThePictureTurnsItToTheMinimumAtAHundredDegreesASecond) {
    KLPourOutAccelerateSprite* sprite = jug(0, -60, 0);
    touch(1, kJugAt, TouchPhase::Began);
    step();
    // The touch switches tilting off as soon as it begins, so readings cannot disturb the turn.
    EXPECT_FALSE(sprite->getAccelerometerStatu());
    EXPECT_EQ(sprite->getPourOutMode(), kPourOutModeStarted);
    touch(1, kJugAt, TouchPhase::Ended);
    step(32);  // the turn takes 0.6 s, 36 frames
    EXPECT_EQ(pour.pours, 0);
    // 33 frames have passed, about 55 of the 60 degrees, so the sprite is close to the end but has
    // not poured.
    EXPECT_LT(sprite->getRotation(), -50);
    step(4);
    EXPECT_EQ(pour.pours, 1);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -60);
    // Tilting after the pour does nothing.
    tilt(-0.1);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -60);
    // The turn made by a touch is not reported as a change of rotation; the delegate hears only of
    // the pour.
    EXPECT_TRUE(pour.rotations.empty());
}

TEST_F(AccelerateSpriteTest, ATouchBesideThePictureIsClaimedButChangesNothing) {
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0);
    // One full width right of the centre, so half a width beyond the edge of the picture.
    touch(1, Vec2(kJugAt.x + kJugSize.width, kJugAt.y), TouchPhase::Began);
    step();
    touch(1, Vec2(kJugAt.x + kJugSize.width, kJugAt.y), TouchPhase::Ended);
    step(60);
    EXPECT_EQ(pour.pours, 0);
    EXPECT_TRUE(sprite->isTouchEnabled());
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    Touch t;
    // Claiming a touch does not depend on where it lies; whether it hits the picture is decided
    // separately.
    EXPECT_TRUE(sprite->onTouchBegan(&t, nullptr));

    // A touch 10 right of and 20 above the centre, in the sprite's own space (origin bottom left).
    const Vec2 window = kJugAt + Vec2(10, 20);
    RefPtr<Touch> finger(Touch::create(1, window, director()->convertToUI(window)));
    // The picture is 100 by 160 with its centre at (50, 80), so the expected point is (60, 100).
    EXPECT_EQ(sprite->getPointInParentNode(finger.get(), sprite),
              Vec2(kJugSize.width / 2 + 10, kJugSize.height / 2 + 20));
    EXPECT_EQ(sprite->getPointInParentNode(finger.get(), _stage), window);
    // A missing touch gives the zero point.
    EXPECT_EQ(sprite->getPointInParentNode(nullptr, sprite), Vec2());
}

TEST_F(AccelerateSpriteTest, AnotherOrientationIgnoresRangeAndTiltButStillPoursByTouch) {
    auto* sprite = KLPourOutAccelerateSprite::spriteWithFileName("jug.png");
    sprite->setPosition(kJugAt);
    sprite->setDelegate(&pour);
    // The orientation has to be set before the range: it makes the next call leave the rotation at
    // 0 instead of -20.
    sprite->setPourOutOrientationEnum(kPourOutOrientationOther);
    sprite->setPourOutAngleRange(-20, -90, 0);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
    _stage->addChild(sprite);
    step();
    tilt(-0.5);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
    EXPECT_TRUE(pour.rotations.empty());
    tap(kJugAt);
    EXPECT_EQ(pour.pours, 1);
}

TEST_F(AccelerateSpriteTest, TheTiltingModeSetBeforeEntryListensToTheAccelerometerOnly) {
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0, false);
    // A new sprite already reports the tilting mode and yet listens to touches too. It is this
    // call before entry that leaves the touch listener out.
    sprite->setSpritePourOutMode(kPourOutModeTilting);
    _stage->addChild(sprite);
    step();
    EXPECT_EQ(listenersOf(sprite), 1u);
    tap(kJugAt);
    step(60);
    EXPECT_EQ(pour.pours, 0);
    tilt(-0.5);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -2);
}

TEST_F(AccelerateSpriteTest, ListenersComeAndGoWithTheStageAndNeverDouble) {
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0);
    // One listener for the accelerometer and one for touches.
    EXPECT_EQ(listenersOf(sprite), 2u);
    sprite->setTouchEnabled(false);
    sprite->setTouchEnabled(true);
    EXPECT_EQ(listenersOf(sprite), 2u);
    // The stage holds the only lasting reference, so without this the sprite would be freed when
    // it is removed. The release at the end matches it.
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    EXPECT_EQ(listenersOf(sprite), 0u);
    // A flag changed by hand while running still lets its listener go at the exit.
    _stage->addChild(sprite);
    sprite->setSpritePourOutMode(kPourOutModeTilting);
    sprite->removeFromParentAndCleanup(false);
    EXPECT_EQ(listenersOf(sprite), 0u);
    sprite->release();
}

TEST_F(AccelerateSpriteTest, TheHintArrowRocksToFortyDegreesAndBackAndGoesWhenStopped) {
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0);
    sprite->startAccelerateTipAction();
    Sprite* tip = sprite->getTipSprite();
    ASSERT_NE(tip, nullptr);
    // The arrow is added to the sprite's parent at the sprite's position, so it does not turn with
    // the jug.
    EXPECT_EQ(tip->getParent(), _stage);
    EXPECT_EQ(tip->getPosition(), kJugAt);
    EXPECT_EQ(tip->getLocalZOrder(), KLPourOutAccelerateSprite::kTipZ);
    // The schedule fires at most once a frame, so a degree a frame.
    std::vector<float> seen;
    // seen[i] is the angle after i + 1 frames: 40 frames down, 40 back up, then the next round
    // begins at seen[80].
    for (int i = 0; i < 82; ++i) {
        step();
        seen.push_back(tip->getRotation());
    }
    EXPECT_FLOAT_EQ(seen[0], -1);
    EXPECT_FLOAT_EQ(seen[39], -40);
    EXPECT_FLOAT_EQ(seen[40], -39);
    EXPECT_FLOAT_EQ(seen[79], 0);
    EXPECT_FLOAT_EQ(seen[80], -1);
    // Stopping removes the arrow from the stage; the reference keeps it alive for the check of its
    // parent.
    tip->retain();
    sprite->stopAccelerateTipAction();
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_EQ(sprite->getTipSprite(), nullptr);
    tip->release();
    // A few frames more, in which a schedule left running would still try to turn the arrow that
    // is gone.
    step(5);
}

TEST_F(AccelerateSpriteTest, AHintArrowWithoutAParentIsKeptButNotShown) {
    KLPourOutAccelerateSprite* sprite = jug(0, -90, 0, false);
    // With no parent to hold it, the sprite would not survive the frames stepped below.
    sprite->retain();
    sprite->startAccelerateTipAction();
    ASSERT_NE(sprite->getTipSprite(), nullptr);
    EXPECT_EQ(sprite->getTipSprite()->getParent(), nullptr);
    step(3);  // the arrow outlives the frame's release pool
    // Calls the scheduled update by hand, since a sprite off the stage is not updated by the
    // frames.
    sprite->updateTipSpriteRotation(0);
    EXPECT_FLOAT_EQ(sprite->getTipSprite()->getRotation(), -1);
    sprite->stopAccelerateTipAction();
    sprite->release();
}

// --- shake

TEST_F(AccelerateSpriteTest, AShakeIsAnyAxisAtOnePointFiveGAndIsToldEveryFrameItLasts) {
    KLShakeAccelerateSprite* sprite = shaker();
    // The sprite must be running on the stage before the accelerometer is switched on, or no
    // listener is made.
    step();
    sprite->setAccelerometerEnabled(true);
    EXPECT_TRUE(director()->isAccelerometerEnabled());
    step();
    // Each axis is judged alone, by size and including 1.5 itself. (0.3, 1.2, -1.0) has a length
    // of about 1.59 but no axis at 1.5, so it is no shake.
    const struct {
        double x, y, z;
        bool shake;
    } readings[] = {
        {0, 0, -1, false},  {0.3, 1.2, -1.0, false}, {1.49, 0, 0, false},  {1.5, 0, 0, true},
        {0, -1.5, 0, true}, {0, 0, 1.5, true},       {-2.0, 0.1, 0, true}, {0, 0, -1.4999, false},
    };
    for (const auto& r : readings) {
        const int before = shake.shakes;
        director()->queueAcceleration(r.x, r.y, r.z);
        step();
        EXPECT_EQ(shake.shakes - before, r.shake ? 1 : 0) << r.x << " " << r.y << " " << r.z;
    }
    director()->queueAcceleration(0, 1.6, 0);
    step();
    // Taken after the first report, so the difference counts only the frames without a new
    // reading.
    const int before = shake.shakes;
    step(4);  // no new reading: the last one still counts
    EXPECT_EQ(shake.shakes - before, 4);
}

TEST_F(AccelerateSpriteTest, SwitchingOnBeforeTheStageOnlyStoresTheFlag) {
    KLShakeAccelerateSprite* sprite = shaker(false);
    sprite->setAccelerometerEnabled(true);
    _stage->addChild(sprite);
    // Entering the stage does not act on the stored flag, so the sprite claims to be on while
    // nothing listens.
    step();
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    EXPECT_FALSE(sprite->hasAccelerationListener());
    director()->queueAcceleration(2, 0, 0);
    step(2);
    EXPECT_EQ(shake.shakes, 0);
    sprite->setAccelerometerEnabled(true);  // unchanged: still nothing
    director()->queueAcceleration(2, 0, 0);
    step(2);
    EXPECT_EQ(shake.shakes, 0);
    // Only a change of the flag while on the stage makes the listener, so it has to go off and on
    // again.
    sprite->setAccelerometerEnabled(false);
    sprite->setAccelerometerEnabled(true);
    // A new listener is first asked in the next frame, so a reading queued before this step could
    // be missed.
    step();
    director()->queueAcceleration(2, 0, 0);
    step();
    EXPECT_EQ(shake.shakes, 1);
}

TEST_F(AccelerateSpriteTest, AfterLeavingTheStageAShakerListensOnlyOnceSwitchedAgain) {
    KLShakeAccelerateSprite* sprite = shaker();
    step();
    sprite->setAccelerometerEnabled(true);
    step();
    sprite->retain();
    // Leaving drops the listener but keeps the flag, so after coming back the sprite is in the
    // same position as one switched on before entry.
    sprite->removeFromParentAndCleanup(false);
    EXPECT_FALSE(sprite->hasAccelerationListener());
    _stage->addChild(sprite);
    sprite->release();
    director()->queueAcceleration(0, 0, 0);  // the calm reading is not heard either
    step();
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    EXPECT_FALSE(sprite->hasAccelerationListener());
    director()->queueAcceleration(0, 3, 0);
    step(2);
    EXPECT_EQ(shake.shakes, 0);
    sprite->setAccelerometerEnabled(false);
    sprite->setAccelerometerEnabled(true);
    step();
    director()->queueAcceleration(0, 3, 0);
    step();
    EXPECT_EQ(shake.shakes, 1);
    sprite->setAccelerometerEnabled(false);
    // The strong reading is still the latest one, but without a listener it is no longer reported.
    step(3);
    EXPECT_EQ(shake.shakes, 1);
}

TEST_F(AccelerateSpriteTest, TheShakerIgnoresTouchesAndItsPointHelpersUseItsOwnSpace) {
    KLShakeAccelerateSprite* sprite = shaker();
    step();
    sprite->setTouchEnabled(true);
    // Unlike the pour sprite, the shaker registers nothing for touches, although its handler would
    // claim one if called.
    EXPECT_EQ(listenersOf(sprite), 0u);
    EXPECT_EQ(sprite->getRect(), Rect(0, 0, kJugSize.width, kJugSize.height));
    Touch t;
    EXPECT_TRUE(sprite->onTouchBegan(&t, nullptr));

    // A touch 10 right of and 20 above the centre, in the sprite's own space (origin bottom left).
    const Vec2 window = kJugAt + Vec2(10, 20);
    RefPtr<Touch> finger(Touch::create(1, window, director()->convertToUI(window)));
    EXPECT_EQ(sprite->getPointInParentNode(finger.get(), sprite),
              Vec2(kJugSize.width / 2 + 10, kJugSize.height / 2 + 20));
    EXPECT_EQ(sprite->getPointInParentNode(finger.get(), _stage), window);
    EXPECT_EQ(sprite->getPointInParentNode(nullptr, sprite), Vec2());
}

TEST_F(AccelerateSpriteTest, TheHintArrowsSinkThirtyAndRiseBesideThePicture) {
    KLShakeAccelerateSprite* sprite = shaker();
    sprite->startAccelerateTipAction();
    Sprite* left = sprite->getTipSprite1();
    Sprite* right = sprite->getTipSprite2();
    ASSERT_TRUE(left && right);
    // Left arrow at (320 - 60, 480) = (260, 480), right arrow at (380, 480 + 32) = (380, 512):
    // just beyond the sides, the right one a little higher.
    const Vec2 leftBase(kJugAt.x - 0.6f * kJugSize.width, kJugAt.y);
    const Vec2 rightBase(kJugAt.x + 0.6f * kJugSize.width, kJugAt.y + 0.2f * kJugSize.height);
    EXPECT_EQ(left->getPosition(), leftBase);
    EXPECT_EQ(right->getPosition(), rightBase);
    EXPECT_EQ(left->getParent(), _stage);
    EXPECT_EQ(right->getLocalZOrder(), KLShakeAccelerateSprite::kTipZ);
    // One unit a frame: 30 frames down, 30 back up, and frame 61 starts the next fall.
    step(30);
    EXPECT_FLOAT_EQ(left->getPosition().y, leftBase.y - 30);
    EXPECT_FLOAT_EQ(right->getPosition().y, rightBase.y - 30);
    step(30);
    EXPECT_FLOAT_EQ(left->getPosition().y, leftBase.y);
    step(1);
    EXPECT_FLOAT_EQ(left->getPosition().y, leftBase.y - 1);
    sprite->stopAccelerateTipAction();
    step(5);
    // Stopping freezes the arrows where they are instead of setting them back to their base.
    EXPECT_FLOAT_EQ(left->getPosition().y, leftBase.y - 1);
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    // The arrows are only hidden and stay on the stage, unlike the pour sprite's arrow, which is
    // removed.
    EXPECT_EQ(left->getParent(), _stage);
}

TEST_F(AccelerateSpriteTest, HintArrowsOfAShakerWithoutAParentAreNotShown) {
    KLShakeAccelerateSprite* sprite = shaker(false);
    // Nothing else holds the sprite while the frames pass, as it was never added to a parent.
    sprite->retain();
    sprite->startAccelerateTipAction();
    step(2);
    // The arrows exist and outlive the frames, but with no parent of the sprite to take them they
    // hang on nothing.
    ASSERT_NE(sprite->getTipSprite1(), nullptr);
    EXPECT_EQ(sprite->getTipSprite1()->getParent(), nullptr);
    EXPECT_EQ(sprite->getTipSprite2()->getParent(), nullptr);
    sprite->release();
}

}  // namespace
