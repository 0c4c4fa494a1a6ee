// The ultrasound screen: its layout, the joystick's circle, the probe's steps and bounds, the
// find that shows once, the endless scan lines, the machine sound and the back button.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Story/StoryFixture.h"
#include "Reserve/NV_BUltrasoundTestScene.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

constexpr Size kReference{700, 1000};  // the examined area is (35, 320) to (605, 653) on screen
// The sides differ on purpose for the bounds test: the lower bound goes by the width, 60 + 5 = 65,
// where the height would give 45.
constexpr Size kTwin{60, 40};
constexpr Size kBase{100, 100};
constexpr Size kScan{320, 200};

// Supplies pictures of known sizes, opens the screen and plays one finger on the joystick. Tests
// press with hold(), push on with moveBy(), let frames pass with step() and finish with release().
class UltrasoundTest : public StoryTest {
protected:
    void SetUp() override {
        // The pictures must be in place before open(), because the layout, the bounds and the scan
        // lines are worked out from their sizes.
        StoryTest::SetUp();
        picture("Bchao.png", static_cast<int>(kReference.width), static_cast<int>(kReference.height));
        picture("bc3.png", static_cast<int>(kScan.width), static_cast<int>(kScan.height));
        picture("toujing.png", 80, 90);
        picture("jingtou.png", static_cast<int>(kTwin.width), static_cast<int>(kTwin.height));
        picture("caozong1.png", static_cast<int>(kBase.width), static_cast<int>(kBase.height));
        picture("caozong2.png", 40, 40);
        picture("back1.png", 80, 60);
        picture("back2.png", 80, 60);
        picture("ui_ad.png", 320, 50);
        picture("bzi.png", 200, 150);
    }
    // Pushed over a plain scene, as the back button needs.
    NV_BUltrasoundTestScene* open() {
        show(Scene::create());
        Scene* scene = NV_BUltrasoundTestScene::scene();
        // The screen gives no scene when its set-up fails, and then nothing is pushed.
        if (!scene) return nullptr;
        director()->pushScene(scene);
        step();
        return runningLayer<NV_BUltrasoundTestScene>();
    }
    Vec2 knobCentre() const {
        // Converted to world space because the touches are given there, and so that it can be
        // compared with the base's centre, which goes through another node.
        return _screen->getKnob()->getParent()->convertToWorldSpace(_screen->getKnob()->getPosition());
    }
    Vec2 baseCentre() const {
        return _screen->getControlsLayer()->convertToWorldSpace(_screen->getJoystickBase()->getPosition());
    }
    // Presses the knob and pushes it by an offset, holding it there.
    void hold(const Vec2& offset) {
        // Presses where the knob is now, which after an earlier release may still be on its way
        // back. Let it glide home first if the offset should count from the centre.
        _finger = knobCentre();
        touch(1, _finger, TouchPhase::Began);
        step();
        moveBy(offset);
    }
    void moveBy(const Vec2& offset) {
        // Offsets add up along the finger's way, even when the knob refused a move and stayed
        // behind.
        _finger = _finger + offset;
        touch(1, _finger, TouchPhase::Moved);
        step();
    }
    void release() {
        touch(1, _finger, TouchPhase::Ended);
        step();
    }
    Vec2 probeAt() const { return _screen->getProbe()->getPosition(); }
    // Counts the starts of the machine sound over the whole event list, so the number keeps
    // growing and includes rounds that have been stopped.
    static int plays() {
        int n = 0;
        for (const auto& e : AudioEngine::getInstance().events())
            n += e.kind == AudioEngine::EventKind::PlayEffect && e.file == NV_BUltrasoundTestScene::kSound;
        return n;
    }

    NV_BUltrasoundTestScene* _screen = nullptr;
    Vec2 _finger;
};

TEST_F(UltrasoundTest, TheScreenIsLaidOutAgainstTheDesignSize) {
    _screen = open();
    ASSERT_NE(_screen, nullptr);
    Scene* scene = director()->getRunningScene();
    EXPECT_EQ(_screen->getBackLayer()->getParent(), scene);
    EXPECT_EQ(_screen->getProbeLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(_screen->getControlsLayer()->getLocalZOrder(), 4);
    // The find test relies on this start: with the twin 40 high, its top edge is at 260, 60 short
    // of the area.
    EXPECT_EQ(probeAt(), Vec2(320, 240));
    EXPECT_FALSE(_screen->getProbeTwin()->isVisible());
    EXPECT_EQ(_screen->getJoystickBase()->getPosition(), Vec2(640 - 50, 960 - 50 - 50));
    EXPECT_EQ(knobCentre(), baseCentre());
    EXPECT_EQ(_screen->getBackItem()->getPosition(), Vec2(40, 960 - 70 - 30));
    EXPECT_EQ(_screen->targetArea(), Rect(35, 320, 570, 333));
    EXPECT_TRUE(_screen->isFindPending());
    EXPECT_EQ(java.count("showAD"), 1);
    EXPECT_EQ(java.count("logFlurryEvent"), 1);
}

TEST_F(UltrasoundTest, AMissingPictureGivesNoScreen) {
    // With placeholders on, a missing picture could be covered up instead of failing the set-up.
    // The cache is shared, so the setting is put back at the end for later tests.
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    std::filesystem::remove(_resources + "caozong2.png");
    EXPECT_EQ(NV_BUltrasoundTestScene::scene(), nullptr);
    EXPECT_TRUE(engine::Log::contains("caozong2.png") || engine::Log::contains("set-up failed"));
    TextureCache::getInstance()->setPlaceholdersEnabled(true);
}

TEST_F(UltrasoundTest, TheKnobMovesTheProbeFourPointsAFrameOnEachAxisPushedFarEnough) {
    // The axes are judged separately and the speed does not depend on how far the knob is pushed:
    // 10 and 15 both give 4. The pair (7.5, 9) moves the probe upwards alone, since 7.5 is just
    // under the 7.75 the knob must pass.
    const struct {
        Vec2 push;
        Vec2 perFrame;
    } cases[] = {
        {{15, 0}, {4, 0}},  {{-15, 0}, {-4, 0}}, {{0, 12}, {0, 4}},   {{7, -7}, {0, 0}},
        {{10, 10}, {4, 4}}, {{-12, 5}, {-4, 0}}, {{7.5f, 9}, {0, 4}},
    };
    for (const auto& c : cases) {
        _screen = open();
        hold(c.push);
        // Taken after hold(), whose own frames may already have moved the probe.
        const Vec2 before = probeAt();
        step(5);
        EXPECT_EQ(probeAt() - before, c.perFrame * 5) << c.push.x << "," << c.push.y;
        release();
        // Clears the scenes, so the next case starts with a new screen and the knob at rest.
        director()->reset();
    }
}

TEST_F(UltrasoundTest, TheKnobStaysInsideItsCircleAndKeepsItsLastPlaceInside) {
    _screen = open();
    hold(Vec2(15, 0));
    EXPECT_EQ(knobCentre() - baseCentre(), Vec2(15, 0));
    // The finger goes on to 25 while the knob stays at 15. The next move adds its (0, 10) to the
    // knob's place, giving (15, 10), about 18 off centre and inside the circle.
    moveBy(Vec2(10, 0));  // 25 off centre: refused
    EXPECT_EQ(knobCentre() - baseCentre(), Vec2(15, 0));
    moveBy(Vec2(0, 10));  // moves are counted from the knob's place, so it goes to (15, 10)
    EXPECT_NEAR((knobCentre() - baseCentre()).length(), Vec2(15, 10).length(), 1e-3);
    EXPECT_LE((knobCentre() - baseCentre()).length(), NV_BUltrasoundTestScene::kKnobRadius);
}

TEST_F(UltrasoundTest, AfterReleaseTheKnobGlidesBackAndTheProbeStopsOnceItIsNearTheCentre) {
    _screen = open();
    hold(Vec2(20, 0));
    step(3);
    release();
    // 0.3 s back; the probe keeps stepping while the knob is more than 7.75 off centre.
    Vec2 last = probeAt();
    int movingFrames = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        if (probeAt() != last) ++movingFrames;
        last = probeAt();
    }
    EXPECT_GT(movingFrames, 0);
    // 0.3 s is 18 frames. The probe must stop earlier, because the knob passes the 7.75 mark
    // before it reaches the centre.
    EXPECT_LT(movingFrames, 18);
    EXPECT_EQ(knobCentre(), baseCentre());
    step(10);
    EXPECT_EQ(probeAt(), last);
}

TEST_F(UltrasoundTest, TheProbeStopsAtItsBounds) {
    _screen = open();
    const float pw = kTwin.width;
    // With a twin 60 wide the limits are 47 and 617 across, 65 and 910 upwards.
    const struct {
        Vec2 push;
        bool onX;
        float limit;
    } cases[] = {
        {{-15, 0}, true, 0.7f * pw + 5},
        {{15, 0}, true, 640 - (0.3f * pw + 5)},
        {{0, -15}, false, pw + 5},  // by the width, not the height
        {{0, 15}, false, 960 - 50},
    };
    for (const auto& c : cases) {
        hold(c.push);
        // 300 frames of 4 points make 1200, more than either side of the screen, so the bound is
        // reached from wherever the previous case left the probe.
        step(300);
        EXPECT_FLOAT_EQ(c.onX ? probeAt().x : probeAt().y, c.limit) << c.push.x << "," << c.push.y;
        release();
        // Gives the knob its 0.3 s to return, so the next push starts from the centre.
        step(30);
    }
}

TEST_F(UltrasoundTest, TheFindGrowsInOnceWhenTheProbeFirstReachesTheArea) {
    _screen = open();
    // The twin's top edge is at 260; the area starts at 320.
    hold(Vec2(0, 15));
    int frames = 0;
    // The cap of 100 frames ends the loop if the find never comes, and the assertion below then
    // reports it.
    while (_screen->isFindPending() && frames < 100) {
        step();
        ++frames;
    }
    ASSERT_FALSE(_screen->isFindPending());
    // 60 points at 4 a frame take 15 frames. The margin of 2 covers the frames already spent
    // inside hold().
    EXPECT_NEAR(frames, (320 - 260) / 4, 2);
    Sprite* find = _screen->getFind();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->getParent(), _screen->getProbeLayer());
    EXPECT_EQ(find->getPosition(), Vec2(320, 192));
    EXPECT_EQ(find->getAnchorPoint(), Vec2(0.5f, 0));
    step(17);
    // The find is already on the layer but still at scale 0 after 17 frames. It has grown to full
    // size 20 frames later.
    EXPECT_FLOAT_EQ(find->getScale(), 0);
    step(20);
    EXPECT_FLOAT_EQ(find->getScale(), 1);
    // Leaving the area and coming back shows nothing new.
    release();
    step(20);
    hold(Vec2(0, -15));
    step(40);
    release();
    step(20);
    hold(Vec2(0, 15));
    step(40);
    EXPECT_EQ(_screen->getFind(), find);
    int finds = 0;
    for (Node* child : _screen->getProbeLayer()->getChildren()) finds += child == find;
    EXPECT_EQ(finds, 1);
    // A second find would make a fourth child, even if getFind() still returned the first.
    EXPECT_EQ(_screen->getProbeLayer()->getChildrenCount(), 3u);
}

TEST_F(UltrasoundTest, TheScanLinesScrollDownAPictureHeightEveryHalfSecondWithoutAGap) {
    _screen = open();
    std::vector<Sprite*> strips;
    // The strips are picked out by type, as the sprites among the screen's direct children.
    for (Node* child : _screen->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child)) strips.push_back(s);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_FLOAT_EQ(strips[0]->getScaleX(), 2);  // window width over the picture's
    for (int lap = 0; lap < 5; ++lap) {
        // 7 and 23 frames make 30, half a second, so each pass looks at the same point of a lap,
        // clear of the moment when the strips start over.
        step(7);
        // The two strips always stand one picture height apart and move together.
        const float a = strips[0]->getPosition().y, b = strips[1]->getPosition().y;
        EXPECT_FLOAT_EQ(std::abs(a - b), kScan.height) << lap;
        EXPECT_LE(std::max(a, b), kScan.height);
        EXPECT_GE(std::min(a, b), -kScan.height);
        step(23);
    }
}

TEST_F(UltrasoundTest, TheMachineSoundRepeatsWhileHeldUncutAndAllOfItStopsAtRelease) {
    _screen = open();
    // A press without any push is enough: the sound follows the touch, not the probe's movement.
    hold(Vec2(0, 0));
    EXPECT_EQ(plays(), 1);
    step(90);  // 1.5 s
    EXPECT_EQ(plays(), 2);
    step(90);
    EXPECT_EQ(plays(), 3);
    // The earlier rounds are still listed as playing, so release() has three to stop and not just
    // the latest.
    EXPECT_EQ(AudioEngine::getInstance().playingEffects().size(), 3u) << "no round cut by the next";
    release();
    EXPECT_TRUE(AudioEngine::getInstance().playingEffects().empty());
    // 200 frames are more than two rounds of 90, so a repeat left running after the release would
    // show in the count.
    step(200);
    EXPECT_EQ(plays(), 3);
}

TEST_F(UltrasoundTest, TheBackButtonPopsTheScreen) {
    _screen = open();
    Scene* below = nullptr;
    tapNode(_screen->getBackItem());
    below = director()->getRunningScene();
    EXPECT_EQ(runningLayer<NV_BUltrasoundTestScene>(), nullptr);
    EXPECT_NE(below, nullptr);
    // What remains is the plain scene that open() showed first. Without it the pop would have no
    // scene to return to.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

}  // namespace
