// Layout, device and path helpers, on windows of the design aspect and wider or taller ones.
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/scene/Layer.h"

using MiniGameUtilTest = MiniGameTest;

namespace {
// Content size handed to the placements below. The space a window leaves beyond it, 160 across on
// 800 by 960 and 176 up on 640 by 1136, gives the expected offsets.
const engine::Size kDesign(640, 960);

// The device answers come from the application object, as on a phone.
class DeviceApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
}  // namespace

// Each axis gives a ratio of window to content. Fill takes the larger, so the content covers the
// window and may overflow; fit takes the smaller, so all of the content stays visible.
TEST_F(MiniGameUtilTest, FillAndFitScalesTakeTheLargerAndSmallerRatio) {
    struct Case {
        float winW, winH;
        engine::Size content;
        float fill, fit;
    };
    // For example, 720 by 960 gives 720 / 640 = 1.125 across and 1 up, so fill is 1.125 and fit is
    // 1. In the last row the content is twice as wide as the window, so fit drops to 640 / 1280 =
    // 0.5 while fill stays 1.
    const Case cases[] = {
        {640, 960, {640, 960}, 1.0f, 1.0f},
        {640, 960, {320, 480}, 2.0f, 2.0f},  // equal ratios: both the height's
        {640, 1136, {640, 960}, 1136.0f / 960.0f, 1.0f},
        {720, 960, {640, 960}, 720.0f / 640.0f, 1.0f},
        {640, 960, {1280, 960}, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        // Must come before both calls: the helpers receive only the content size and take the
        // window from the director.
        director()->setDesignResolutionSize(c.winW, c.winH);
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFillScaleTimes(c.content), c.fill) << c.winW << "x" << c.winH;
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFitScaleTimes(c.content), c.fit) << c.winW << "x" << c.winH;
    }
}

TEST_F(MiniGameUtilTest, PlacementsPutTheScaledLayerAtTheirEdge) {
    // The ratios are 800 / 640 = 1.25 and 960 / 960 = 1, so 800 - 640 = 160 stays free across and
    // nothing up. The middle placements get half of it, the right ones all of it, and top and
    // bottom share y 0.
    director()->setDesignResolutionSize(800, 960);  // wider than the design: fit scale 1
    using Place = void (*)(engine::Node*, const engine::Size&);
    struct Case {
        const char* name;
        Place place;
        engine::Vec2 position;
    };
    const Case cases[] = {
        {"middle bottom", MiniGameUtil::scaleLayerToMiddleBottom, {80, 0}},
        {"middle top", MiniGameUtil::scaleLayerToMiddleTop, {80, 0}},
        {"left bottom", MiniGameUtil::scaleLayerToLeftbottom, {0, 0}},
        {"left top", MiniGameUtil::scaleLayerToLeftTop, {0, 0}},
        {"right top", MiniGameUtil::scaleLayerToRightTop, {160, 0}},
        {"right bottom", MiniGameUtil::scaleLayerToRightbottom, {160, 0}},
    };
    for (const Case& c : cases) {
        // A new layer for each row, so no scale or position carries over from the previous
        // placement.
        engine::Layer* layer = engine::Layer::create();
        c.place(layer, kDesign);
        // The expected positions are those of the lower left corner, which holds only with a zero
        // anchor.
        EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2::ZERO) << c.name;
        EXPECT_FLOAT_EQ(layer->getScale(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.position.x) << c.name;
        EXPECT_FLOAT_EQ(layer->getPositionY(), c.position.y) << c.name;
    }
}

TEST_F(MiniGameUtilTest, MiddleTopOnATallerWindowHangsFromTheTop) {
    // Now the width ratio 1 is the smaller one, so the scale stays 1 and the free space is
    // vertical, which tells top from bottom.
    director()->setDesignResolutionSize(640, 1136);
    engine::Layer* layer = engine::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(layer, kDesign);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 1136.0f - 960.0f);
    // The design's top edge lands on the window's top edge.
    EXPECT_FLOAT_EQ(layer->convertToWorldSpace(engine::Vec2(0, 960)).y, 1136.0f);
}

TEST_F(MiniGameUtilTest, PlacementOfAHalfSizedDesignScalesTheLayerUp) {
    // No window size is set here, so the expected numbers rely on the fixture's 640 by 960.
    engine::Layer* layer = engine::Layer::create();
    MiniGameUtil::scaleLayerToRightTop(layer, engine::Size(320, 480));
    EXPECT_FLOAT_EQ(layer->getScale(), 2.0f);
    // Checks scale and position together: 320 * 2 and 480 * 2 reach the window's top right corner
    // only if the layer sits at the origin.
    EXPECT_EQ(layer->convertToWorldSpace(engine::Vec2(320, 480)), engine::Vec2(640, 960));
}

TEST_F(MiniGameUtilTest, IntegersAsText) {
    EXPECT_EQ(MiniGameUtil::convertIntToString(-5), "-5");
    EXPECT_EQ(MiniGameUtil::convertIntToString(0), "0");
    EXPECT_EQ(MiniGameUtil::convertIntToString(2147483647), "2147483647");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int. This lowest value has
    // no positive counterpart, so a conversion that negates first would overflow.
    EXPECT_EQ(MiniGameUtil::convertIntToString(-2147483647 - 1), "-2147483648");
}

TEST_F(MiniGameUtilTest, DeviceQueriesByPlatformAndWindow) {
    struct Case {
        engine::Platform platform;
        float w, h;
        bool high, ipad, phoneRetina;
    };
    // In these rows Android answers false even on a large window, and the iPad answers true even
    // on a small one. On the iPhone the window decides: 640 by 960 turns on only the high images,
    // 640 by 1136 also the phone retina answer.
    const Case cases[] = {
        {engine::Platform::Android, 640, 960, false, false, false},
        {engine::Platform::Android, 1280, 1920, false, false, false},
        {engine::Platform::iPad, 320, 480, true, true, false},
        {engine::Platform::iPhone, 320, 480, false, false, false},
        {engine::Platform::iPhone, 640, 960, true, false, false},
        {engine::Platform::iPhone, 640, 1136, true, false, true},
    };
    // A named local, so the application object outlives every query in the loop.
    DeviceApp app;
    for (const Case& c : cases) {
        // Platform and window are both set in each row, so no answer depends on the row before.
        engine::Application::setTargetPlatform(c.platform);
        director()->setDesignResolutionSize(c.w, c.h);
        const int p = static_cast<int>(c.platform);
        EXPECT_EQ(MiniGameUtil::shouldShowHighRetinaImages(), c.high) << p << " " << c.w;
        EXPECT_EQ(MiniGameUtil::isIpad(), c.ipad) << p;
        EXPECT_EQ(MiniGameUtil::isPhoneRetina(), c.phoneRetina) << p << " " << c.h;
    }
}

TEST_F(MiniGameUtilTest, PathsNameTheGameFolders) {
    EXPECT_EQ(MiniGameUtil::getUICommonPath("bg.png"), "MiniGames/UICommon/bg.png");
    // A space in the file name passes through unchanged.
    EXPECT_EQ(MiniGameUtil::getUICommonPath("goldbar 2.png"), "MiniGames/UICommon/goldbar 2.png");
    EXPECT_EQ(MiniGameUtil::getGetJumpLadderPath("a.png"), "MiniGames/JumpLadder/a.png");
    EXPECT_EQ(MiniGameUtil::getBirdFlyPath("a.png"), "MiniGames/BirdFly/a.png");
    EXPECT_EQ(MiniGameUtil::getJumpPath("a.png"), "MiniGames/Jump/a.png");
    EXPECT_EQ(MiniGameUtil::getBreakOutPath("a.png"), "MiniGames/BreakOut/a.png");
    EXPECT_EQ(MiniGameUtil::getFishingPath("a.png"), "MiniGames/Fishing/a.png");
    // The folder name is longer than the helper's name suggests, so it cannot be derived from it.
    EXPECT_EQ(MiniGameUtil::getFindDiffPath("a.png"), "MiniGames/FindDifferences/a.png");
    EXPECT_EQ(MiniGameUtil::getCardMemoryPath("a.png"), "MiniGames/CardMemory/a.png");
    EXPECT_EQ(MiniGameUtil::getSortingPath("a.png"), "MiniGames/Sorting/a.png");
    EXPECT_EQ(MiniGameUtil::getWhackBooPath("a.png"), "MiniGames/WhackBoo/a.png");
    EXPECT_EQ(MiniGameUtil::getGetThingPath("a.png"), "MiniGames/GetThing/a.png");
    EXPECT_EQ(MiniGameUtil::getGameFolder(0), "");
    EXPECT_EQ(MiniGameUtil::getGameFolder(10), "");
}
