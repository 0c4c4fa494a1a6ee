/*
 * Draws a small skeleton on a 100 by 100 canvas and checks single pixels by their world position.
 * SetUp writes a picture, an atlas and a skeleton file to a temporary directory and loads the node
 * from them, so the tests pass through loading, posing and drawing together. A test changes the
 * node, calls draw for a new canvas and reads colours with at, which expectNear compares with a
 * small tolerance. The last test works without this class: it loads the shared data files, whose
 * page picture is missing, and draws the node directly.
 */
#include "Fixture.h"
#include "support/TempDir.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using engine::Canvas;
using engine::Color3B;
using engine::Color4B;
using engine::Color4F;
using engine::SkeletonAnimation;
using engine::Vec2;

namespace {

constexpr int kCanvasSize = 100;
// Serves as the height of the page and as the width of each colour half. The atlas text below
// spells out the same numbers (page 16 x 8, regions 8 x 8), so they have to change together.
constexpr int kHalfPage = 8;

// A page whose left half is red and right half blue, cut into the regions "red" and "blue".
const char* kAtlas = R"(page.png
size: 16,8
format: RGBA8888
filter: Nearest,Nearest
repeat: none
red
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
blue
  rotate: false
  xy: 8, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

// With the node at (50, 50): "square" covers 40..60 on both axes; "glow" (additive) covers
// 75..85 x 45..55; the "tri" mesh spans (50, 20), (70, 20), (50, 40); the bone "pointer" runs
// from (10, 80) to (30, 80).
const char* kSkeleton = R"({
  "skeleton": { "spine": "2.1.27" },
  "bones": [
    { "name": "root" },
    { "name": "side", "parent": "root", "x": 30 },
    { "name": "low", "parent": "root", "y": -30 },
    { "name": "pointer", "parent": "root", "x": -40, "y": 30, "length": 20 }
  ],
  "slots": [
    { "name": "square", "bone": "root", "attachment": "red" },
    { "name": "glow", "bone": "side", "attachment": "red", "additive": true },
    { "name": "tri", "bone": "low", "attachment": "blue" }
  ],
  "skins": { "default": {
    "square": { "red": { "width": 20, "height": 20 } },
    "glow": { "red": { "width": 10, "height": 10 } },
    "tri": { "blue": { "type": "mesh", "uvs": [ 0, 1, 1, 1, 0, 0 ], "triangles": [ 0, 1, 2 ],
                       "vertices": [ 0, 0, 20, 0, 0, 20 ], "hull": 3, "width": 20, "height": 20 } }
  } },
  "animations": {}
})";

class SkeletonDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        // Four bytes per pixel, 16 * 8 * 4 = 512 in all, starting at zero. That is why the loop
        // below never sets green.
        std::vector<uint8_t> rgba(static_cast<size_t>(kHalfPage) * 2 * kHalfPage * 4);
        for (int y = 0; y < kHalfPage; ++y)
            for (int x = 0; x < kHalfPage * 2; ++x) {
                // Rows are 16 pixels wide, so pixel (9, 1) starts at byte (1 * 16 + 9) * 4 = 100.
                uint8_t* p = &rgba[(static_cast<size_t>(y) * kHalfPage * 2 + x) * 4];
                const bool left = x < kHalfPage;
                p[0] = left ? 255 : 0;
                p[2] = left ? 0 : 255;
                p[3] = 255;
            }
        engine::Image page;
        ASSERT_TRUE(page.initWithPixels(kHalfPage * 2, kHalfPage, rgba));
        ASSERT_TRUE(page.saveToFile(dir / "page.png"));
        dir.write("art.atlas", kAtlas);
        dir.write("art.json", kSkeleton);
        // The three files have to be in place by now. The atlas names its page only as page.png,
        // which is found beside the atlas.
        node = SkeletonAnimation::createWithFile(dir / "art.json", dir / "art.atlas", 1);
        ASSERT_TRUE(node);
        node->retain();
        node->setPosition(50, 50);
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp early, and the node may still be null
        // then.
        if (node) node->release();
        engine::AutoreleasePool::instance().drain();
    }
    Canvas draw(const Color4B& background = Color4B::TRANSPARENT) {
        // Every call starts with a new canvas, so nothing from an earlier draw can show through.
        Canvas canvas(kCanvasSize, kCanvasSize);
        canvas.clear(background);
        // Through the scene renderer, as a screen draws it.
        engine::Renderer renderer(canvas);
        engine::SceneRenderer::drawTree(renderer, node, engine::AffineTransform::IDENTITY);
        return canvas;
    }
    // The straight colour of the pixel under a world point.
    static Color4B at(const Canvas& canvas, const Vec2& world) {
        // World y grows upwards while canvas rows count from the top, so y is turned over: (50.5,
        // 59.5) reads column 50, row 40. The tests use coordinates ending in .5, the middle of a
        // pixel, to keep rounding from picking a neighbour.
        return canvas.readPixel(static_cast<int>(std::floor(world.x)),
                                static_cast<int>(std::floor(kCanvasSize - world.y)));
    }

    TempDir dir;
    SkeletonAnimation* node = nullptr;
};

void expectNear(const Color4B& got, const Color4B& want, const std::string& what) {
    // Leaves room for rounding in the colour products: half of 255 is 127.5, which may come out as
    // 127 or 128.
    constexpr int kTolerance = 2;
    EXPECT_LE(std::abs(got.r - want.r), kTolerance) << what;
    EXPECT_LE(std::abs(got.g - want.g), kTolerance) << what;
    EXPECT_LE(std::abs(got.b - want.b), kTolerance) << what;
    EXPECT_LE(std::abs(got.a - want.a), kTolerance) << what;
}

const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};

TEST_F(SkeletonDrawingTest, RegionAndMeshSitWhereTheirBonesPutThem) {
    const Canvas c = draw();
    expectNear(at(c, {50.5f, 50.5f}), kRed, "square centre");
    expectNear(at(c, {40.5f, 59.5f}), kRed, "square corner");
    expectNear(at(c, {39.5f, 50.5f}), Color4B::TRANSPARENT, "left of the square");
    expectNear(at(c, {60.5f, 50.5f}), Color4B::TRANSPARENT, "right of the square");
    // The triangle's slope runs from (70, 20) to (50, 40). This point lies close to the
    // right-angled corner at (50, 20), while the next one is inside the box around the triangle
    // but beyond the slope.
    expectNear(at(c, {52.5f, 22.5f}), kBlue, "inside the mesh");
    expectNear(at(c, {68.5f, 38.5f}), Color4B::TRANSPARENT, "beside the mesh's slope");

    node->setPosition(20, 70);
    // At half scale the square reaches 5 to each side, 15..25 in x. The point at 26.5 is thus
    // outside, though the unscaled square would have covered it.
    node->setScale(0.5f);
    const Canvas moved = draw();
    expectNear(at(moved, {20.5f, 70.5f}), kRed, "moved square centre");
    expectNear(at(moved, {26.5f, 70.5f}), Color4B::TRANSPARENT, "past the scaled square");
}

TEST_F(SkeletonDrawingTest, SlotColourTimesNodeColourAndOpacity) {
    // The wanted colours are straight, not multiplied by alpha: on a transparent canvas, half
    // alpha lowers only the last value and red stays 255. Factors multiply, so a slot red of 0.5
    // on a node grey of 128 gives 64.
    struct Case {
        const char* what;
        Color4F slot;
        Color3B nodeColor;
        uint8_t nodeOpacity;
        Color4B want;
    };
    const Case cases[] = {
        {"plain", {1, 1, 1, 1}, Color3B::WHITE, 255, kRed},
        {"half slot alpha", {1, 1, 1, 0.5f}, Color3B::WHITE, 255, {255, 0, 0, 128}},
        {"half node opacity", {1, 1, 1, 1}, Color3B::WHITE, 128, {255, 0, 0, 128}},
        {"both halves", {1, 1, 1, 0.5f}, Color3B::WHITE, 128, {255, 0, 0, 64}},
        {"grey node", {1, 1, 1, 1}, {128, 128, 128}, 255, {128, 0, 0, 255}},
        {"dim slot on grey node", {0.5f, 1, 1, 1}, {128, 128, 128}, 255, {64, 0, 0, 255}},
        {"hidden slot", {1, 1, 1, 0}, Color3B::WHITE, 255, Color4B::TRANSPARENT},
    };
    // All three inputs are set anew for each case, so no case depends on the one before it.
    for (const Case& k : cases) {
        node->findSlot("square")->setColor(k.slot);
        node->setColor(k.nodeColor);
        node->setOpacity(k.nodeOpacity);
        expectNear(at(draw(), {50.5f, 50.5f}), k.want, k.what);
    }
}

TEST_F(SkeletonDrawingTest, AdditiveSlotAddsToWhatIsBeneath) {
    // The blue background tells the two blend modes apart. The additive glow keeps the 128 of blue
    // and adds its red, while the normal square replaces the blue.
    const Canvas c = draw(Color4B(0, 0, 128, 255));
    expectNear(at(c, {80.5f, 50.5f}), Color4B(255, 0, 128, 255), "additive glow");
    expectNear(at(c, {50.5f, 50.5f}), kRed, "normal square covers");
}

TEST_F(SkeletonDrawingTest, DebugOverlayDrawsBonesAndSlotOutlinesOnlyWhenEnabled) {
    // Halfway along the "pointer" bone, which carries no slot. Without the overlay this pixel
    // stays empty.
    const Vec2 onBone(20.5f, 80.5f);
    // The square's left edge runs along x = 40, between two pixel columns.
    auto edgeBlue = [](const Canvas& c) { return std::max(at(c, {39.5f, 50.5f}).b, at(c, {40.5f, 50.5f}).b); };
    Canvas plain = draw();
    EXPECT_EQ(at(plain, onBone).a, 0);
    // The square is pure red, so any blue at its edge can only come from the outline.
    EXPECT_EQ(edgeBlue(plain), 0);

    node->setDebugBonesEnabled(true);
    EXPECT_TRUE(node->getDebugBonesEnabled());
    Canvas bones = draw();
    EXPECT_GT(at(bones, onBone).r, 200);
    EXPECT_EQ(edgeBlue(bones), 0);

    // Switching one overlay off and the other on shows that the two settings do not depend on each
    // other.
    node->setDebugBonesEnabled(false);
    node->setDebugSlotsEnabled(true);
    Canvas slots = draw();
    EXPECT_EQ(at(slots, onBone).a, 0);
    EXPECT_GT(edgeBlue(slots), 0);
}

TEST(SkeletonDrawingFixture, MissingPagePictureDrawsAPlaceholderWhereTheRegionSits) {
    engine::Log::setEcho(false);
    // Emptied first, so the message about the missing picture must come from this load.
    engine::Log::clear();
    const std::string dir = std::string(TEST_DATA_DIR) + "/skeleton/";
    // The node is not retained here, so the pool is drained only at the very end, after its last
    // use.
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(dir + "fixture.json", dir + "fixture.atlas", 1);
    ASSERT_TRUE(node);
    EXPECT_TRUE(engine::Log::contains("fixture.png"));
    // The body region covers -20..20 x 0..20 around the root.
    node->setPosition(60, 20);
    Canvas canvas(kCanvasSize, kCanvasSize);
    node->drawInto(canvas, node->getNodeToWorldTransform());
    auto alphaAt = [&](float x, float y) {
        return canvas.readPixel(static_cast<int>(x), static_cast<int>(kCanvasSize - y)).a;
    };
    // With the node at (60, 20) the region covers 40..80 x 20..40. The first two points are its
    // middle and a spot near its lower left corner; the other two lie just below it and just right
    // of it.
    EXPECT_EQ(alphaAt(60.5f, 30.5f), 255);
    EXPECT_EQ(alphaAt(41.5f, 21.5f), 255);
    EXPECT_EQ(alphaAt(60.5f, 18.5f), 0);
    EXPECT_EQ(alphaAt(81.5f, 30.5f), 0);
    engine::AutoreleasePool::instance().drain();
}

}  // namespace
