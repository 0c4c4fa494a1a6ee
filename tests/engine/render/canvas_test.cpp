/*
 * Draws quads, meshes, text, fills and overlays on small in-memory canvases and compares the
 * pixels read back with values worked out by hand. World coordinates have y up from the lower-left
 * corner while pixels are read with y down from the top, so a world span y0..y1 on a canvas of
 * height h lands on rows h - y1 up to h - y0. Most shape checks go through expectBox, which relies
 * on a new canvas being fully transparent. The fixture sets the shared texture scale and log
 * before a test, and drains the autorelease pool after it.
 */
#include "engine/render/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/ProgressShape.h"
#include "engine/render/Texture2D.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
const Color4B kClear(0, 0, 0, 0), kBlack(0, 0, 0, 255);

// Flattens the colours to RGBA bytes in the order given, row by row. Quads and meshes take the raw
// pointer, so the RefPtr returned here must outlive the drawing.
RefPtr<Texture2D> textureOf(int w, int h, const std::vector<Color4B>& texels) {
    std::vector<uint8_t> rgba;
    for (const Color4B& c : texels) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return RefPtr<Texture2D>(Texture2D::createWithPixels(w, h, rgba));
}

// Red green / blue white, top row first: every turn and mirror shows as a different corner.
RefPtr<Texture2D> cornersTexture() { return textureOf(2, 2, {kRed, kGreen, kBlue, kWhite}); }

// Pixels (x right, y down) with any alpha.
struct Coverage {
    // The minima start above and the maxima below any real pixel, so the first hit sets all four.
    // x1 and y1 are exclusive; with no hit these start values remain and count is 0.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
};
Coverage coverageOf(const Canvas& canvas) {
    Coverage c;
    for (int y = 0; y < canvas.getHeight(); ++y) {
        for (int x = 0; x < canvas.getWidth(); ++x) {
            // Alpha alone decides: an opaque black pixel counts, so a canvas cleared to black is
            // covered entirely.
            if (canvas.readPixel(x, y).a == 0) continue;
            c.x0 = std::min(c.x0, x);
            c.y0 = std::min(c.y0, y);
            c.x1 = std::max(c.x1, x + 1);
            c.y1 = std::max(c.y1, y + 1);
            ++c.count;
        }
    }
    return c;
}

void expectBox(const Canvas& canvas, int x0, int y0, int x1, int y1) {
    const Coverage c = coverageOf(canvas);
    EXPECT_EQ(c.x0, x0);
    EXPECT_EQ(c.y0, y0);
    EXPECT_EQ(c.x1, x1);
    EXPECT_EQ(c.y1, y1);
    // The edges alone would miss a gap inside. A box 6..10 both ways must hold 16 pixels; a seam
    // or a lost corner gives fewer.
    EXPECT_EQ(c.count, (x1 - x0) * (y1 - y0)) << "holes in the box";
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scale factor is static and outlives a test; at 1, texture rectangles in points are
        // also in texels.
        Texture2D::setContentScaleFactor(1);
        // Some tests provoke error lines on purpose. They are still recorded for Log::contains,
        // just not echoed.
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override {
        AutoreleasePool::instance().drain();
        Log::setEcho(true);
    }
};

TEST_F(CanvasTest, SpriteCoversExactlyItsPixelsAndShowsItsPictureTheRightWayRound) {
    RefPtr<Texture2D> texture = cornersTexture();
    struct Case {
        const char* name;
        // Order a, b, c, d, tx, ty, with x' = a*x + c*y + tx and y' = b*x + d*y + ty. For the
        // clockwise turn {0, -1, 1, 0, 6, 10} the quad's lower-left (0, 0) goes to (6, 10), the
        // top left on screen, so blue shows there.
        AffineTransform toWorld;
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // A 4 x 4 point quad placed over world (6..10, 6..10) of a 16 x 16 canvas: pixels 6..9 both ways.
    const Case cases[] = {
        {"upright", {1, 0, 0, 1, 6, 6}, false, false, kRed, kGreen, kBlue, kWhite},
        {"turned 90 clockwise", {0, -1, 1, 0, 6, 10}, false, false, kBlue, kRed, kWhite, kGreen},
        {"turned 180", {-1, 0, 0, -1, 10, 10}, false, false, kWhite, kBlue, kGreen, kRed},
        {"negative x scale", {-1, 0, 0, 1, 10, 6}, false, false, kGreen, kRed, kWhite, kBlue},
        {"negative y scale", {1, 0, 0, -1, 6, 10}, false, false, kBlue, kWhite, kRed, kGreen},
        {"flip x", {1, 0, 0, 1, 6, 6}, true, false, kGreen, kRed, kWhite, kBlue},
        {"flip y", {1, 0, 0, 1, 6, 6}, false, true, kBlue, kWhite, kRed, kGreen},
        {"flip x undoes negative x scale", {-1, 0, 0, 1, 10, 6}, true, false, kRed, kGreen, kBlue, kWhite},
        {"half size, scaled twice", {2, 0, 0, 2, 6, 6}, false, false, kRed, kGreen, kBlue, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(16, 16);
        SpriteQuad q;
        q.texture = texture.get();
        q.textureRect = Rect(0, 0, 2, 2);
        // The size hangs on the case's name: one starting with "half" gets a 2 x 2 quad, which its
        // scale of 2 brings back to 4 x 4. Renaming that case changes what is drawn.
        q.size = std::string(c.name).find("half") == 0 ? Size(2, 2) : Size(4, 4);
        q.toWorld = c.toWorld;
        q.flipX = c.flipX;
        q.flipY = c.flipY;
        canvas.drawTexturedQuad(q);
        expectBox(canvas, 6, 6, 10, 10);
        EXPECT_EQ(canvas.readPixel(6, 6), c.topLeft);
        EXPECT_EQ(canvas.readPixel(9, 6), c.topRight);
        EXPECT_EQ(canvas.readPixel(6, 9), c.bottomLeft);
        EXPECT_EQ(canvas.readPixel(9, 9), c.bottomRight);
    }
}

TEST_F(CanvasTest, TextureRectangleSelectsARegionAndRotatedRegionsAreTurnedBack) {
    // A 4 x 2 atlas: left half holds the corners picture stored turned clockwise, right half a
    // yellow-cyan-magenta-black picture stored upright.
    const Color4B yellow(255, 255, 0, 255), cyan(0, 255, 255, 255), magenta(255, 0, 255, 255);
    // By rows this is blue red yellow cyan, then white green magenta black. The left half is the
    // corners picture after a clockwise turn: its red top left has moved to the top right.
    RefPtr<Texture2D> atlas = textureOf(4, 2, {kBlue, kRed, yellow, cyan, kWhite, kGreen, magenta, kBlack});
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"upright region", Rect(2, 0, 2, 2), false, yellow, cyan, magenta, kBlack},
        {"rotated region", Rect(0, 0, 2, 2), true, kRed, kGreen, kBlue, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 8);
        SpriteQuad q;
        q.texture = atlas.get();
        q.textureRect = c.rect;
        // With the flag set, the stored top right must come out at the top left, giving red green
        // over blue white again.
        q.rectRotated = c.rotated;
        q.size = Size(4, 4);
        q.toWorld = AffineTransform::translation(2, 2);
        canvas.drawTexturedQuad(q);
        expectBox(canvas, 2, 2, 6, 6);
        EXPECT_EQ(canvas.readPixel(2, 2), c.topLeft);
        EXPECT_EQ(canvas.readPixel(5, 2), c.topRight);
        EXPECT_EQ(canvas.readPixel(2, 5), c.bottomLeft);
        EXPECT_EQ(canvas.readPixel(5, 5), c.bottomRight);
    }
}

TEST_F(CanvasTest, RepeatWrapTilesARectangleManyTimesThePicture) {
    RefPtr<Texture2D> texture = cornersTexture();
    const Color4B pattern[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    struct Case {
        const char* name;
        float offset;  // how far the rectangle has scrolled left, in points
        float width;
    };
    // The picture repeats every 2 points and 999990 is even, so the scrolled strip starts on the
    // same phase as the unscrolled one: pixel 0 falls on texel 999990, and 999990 % 2 is 0, red.
    // The same pattern therefore serves both cases, and any loss of precision far along the strip
    // shows as a wrong colour.
    const Case cases[] = {{"four times the picture", 0, 8}, {"far along a very long strip", 999990, 2000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texture->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
        Canvas canvas(8, 8);
        SpriteQuad q;
        q.texture = texture.get();
        // The rectangle is as wide in texels as the quad is in points, so one texel covers one
        // pixel: width 8 over a picture 2 wide gives four repeats.
        q.textureRect = Rect(0, 0, c.width, 8);
        q.size = Size(c.width, 8);
        q.toWorld = AffineTransform::translation(-c.offset, 0);
        canvas.drawTexturedQuad(q);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) ASSERT_EQ(canvas.readPixel(x, y), pattern[y % 2][x % 2]) << x << "," << y;
    }
    // Clamped, the same rectangle stretches the edge texels instead.
    texture->setWrap(TextureWrap::Clamp, TextureWrap::Clamp);
    Canvas canvas(8, 8);
    SpriteQuad q;
    q.texture = texture.get();
    q.textureRect = Rect(0, 0, 8, 8);
    q.size = Size(8, 8);
    canvas.drawTexturedQuad(q);
    // Texel 0 covers only the first column and the first row, and everything further uses texel 1.
    // So (7, 0) is green, (0, 5) is blue and (3, 5) is already white.
    EXPECT_EQ(canvas.readPixel(0, 0), kRed);
    EXPECT_EQ(canvas.readPixel(7, 0), kGreen);
    EXPECT_EQ(canvas.readPixel(7, 7), kWhite);
    EXPECT_EQ(canvas.readPixel(0, 5), kBlue);
    EXPECT_EQ(canvas.readPixel(3, 5), kWhite);
}

TEST_F(CanvasTest, TintMultipliesColourAndOpacityMultipliesAlpha) {
    RefPtr<Texture2D> white = textureOf(1, 1, {kWhite});
    RefPtr<Texture2D> halfRed = textureOf(1, 1, {Color4B(255, 0, 0, 128)});
    struct Case {
        const char* name;
        Texture2D* texture;
        Color3B tint;
        uint8_t opacity;
        Color4B background, expected;
    };
    // Worked values: tint and opacity give 200 * 128 / 255 = 100 and 100 * 128 / 255 = 50 over
    // black. The half-red texel over blue keeps 255 * 127 / 255 = 127 of the blue. Over nothing,
    // the colour reads back as full white with alpha 128, not darkened to 128.
    const Case cases[] = {
        {"grey tint", white.get(), Color3B(50, 50, 50), 255, kBlack, Color4B(50, 50, 50, 255)},
        {"half opacity over black", white.get(), Color3B::WHITE, 128, kBlack, Color4B(128, 128, 128, 255)},
        {"tint and opacity", white.get(), Color3B(200, 100, 0), 128, kBlack, Color4B(100, 50, 0, 255)},
        {"half-transparent texel over blue", halfRed.get(), Color3B::WHITE, 255, kBlue, Color4B(128, 0, 127, 255)},
        {"half opacity over nothing keeps colour", white.get(), Color3B::WHITE, 128, kClear, Color4B(255, 255, 255, 128)},
        {"zero opacity draws nothing", white.get(), Color3B::WHITE, 0, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(4, 4);
        canvas.clear(c.background);
        SpriteQuad q;
        q.texture = c.texture;
        q.textureRect = Rect(0, 0, 1, 1);
        q.size = Size(4, 4);
        q.tint = c.tint;
        q.opacity = c.opacity;
        canvas.drawTexturedQuad(q);
        EXPECT_EQ(canvas.readPixel(1, 2), c.expected);
    }
}

TEST_F(CanvasTest, HalfWhiteOverBlackIsMidGreyWhateverDrawsIt) {
    Canvas canvas(30, 10);
    canvas.clear(kBlack);
    canvas.fillRect(Rect(0, 0, 10, 10), Color4B(255, 255, 255, 128));
    // An overlay of opacity 0 must leave the canvas as it is, so the fill before it still reads
    // 128.
    canvas.drawOverlay(Color3B::BLACK, 0);
    RefPtr<Texture2D> halfWhite = textureOf(1, 1, {Color4B(255, 255, 255, 128)});
    SpriteQuad q;
    q.texture = halfWhite.get();
    q.textureRect = Rect(0, 0, 1, 1);
    q.size = Size(10, 10);
    // Moves the quad to columns 10..19, beside the filled columns 0..9, so x = 5 and x = 15 sample
    // one each.
    q.toWorld = AffineTransform::translation(10, 0);
    canvas.drawTexturedQuad(q);
    for (int x : {5, 15}) EXPECT_EQ(canvas.readPixel(x, 5), Color4B(128, 128, 128, 255)) << x;

    // The fade overlay covers the whole screen, clip or not.
    Canvas faded(4, 4);
    faded.clear(kBlack);
    // This clip leaves only the bottom-left pixel (0, 3). The pixel checked below is the opposite
    // corner, lit only if the overlay ignores the clip.
    faded.pushClipRect(Rect(0, 0, 1, 1));
    faded.drawOverlay(Color3B::WHITE, 128);
    faded.popClipRect();
    EXPECT_EQ(faded.readPixel(3, 0), Color4B(128, 128, 128, 255));
}

TEST_F(CanvasTest, AdditiveBlendingAddsAndSaturates) {
    Canvas canvas(4, 4);
    canvas.clear(Color4B(200, 0, 0, 255));
    // Red would be 200 + 100 = 300 and must stop at 255 rather than wrap to 44; alpha likewise
    // stays at 255.
    canvas.fillRect(Rect(0, 0, 4, 4), Color4B(100, 255, 0, 255), BlendMode::Additive);
    EXPECT_EQ(canvas.readPixel(0, 0), Color4B(255, 255, 0, 255));
}

TEST_F(CanvasTest, ClipRectsNestAndPopBack) {
    Canvas canvas(20, 20);
    canvas.pushClipRect(Rect(2, 2, 10, 10));  // world y 2..12 is rows 8..17
    // A nested clip only narrows: x 6..26 meets 2..12 as 6..12, and y 0..20 meets 2..12 as 2..12,
    // which is rows 8..17.
    canvas.pushClipRect(Rect(6, 0, 20, 20));
    canvas.fillRect(Rect(0, 0, 20, 20), kRed);
    expectBox(canvas, 6, 8, 12, 18);
    canvas.popClipRect();
    canvas.fillRect(Rect(0, 0, 20, 20), kGreen);
    expectBox(canvas, 2, 8, 12, 18);
    // Column 2 lies outside the inner clip, so green here shows that the outer one is in force
    // again.
    EXPECT_EQ(canvas.readPixel(2, 8), kGreen);
    canvas.popClipRect();
    EXPECT_EQ(canvas.getClipDepth(), 0u);
    // One pop too many is logged and otherwise ignored: the next fill still reaches the whole
    // canvas.
    canvas.popClipRect();
    EXPECT_TRUE(Log::contains("clip stack"));
    canvas.fillRect(Rect(0, 0, 20, 20), kBlue);
    expectBox(canvas, 0, 0, 20, 20);
}

TEST_F(CanvasTest, DesignSizeScalesWorldPointsToPixels) {
    Canvas canvas(64, 96);
    // Both axes scale by 0.1 (64 / 640 and 96 / 960), so 100..200 across becomes columns 10..19,
    // and 0..100 up becomes the bottom ten rows, 86..95.
    canvas.setDesignSize(Size(640, 960));
    canvas.fillRect(Rect(100, 0, 100, 100), kRed);  // lower-left corner of the screen
    expectBox(canvas, 10, 86, 20, 96);
}

TEST_F(CanvasTest, PlaceholderIsItsColourWithADarkerBorder) {
    Canvas canvas(20, 20);
    const Color3B colour = Texture2D::placeholderColor("missing/picture.png");
    canvas.drawPlaceholder(AffineTransform::translation(4, 4), Size(12, 12), colour);
    expectBox(canvas, 4, 4, 16, 16);
    const Color4B inside = canvas.readPixel(10, 10), edge = canvas.readPixel(4, 10), corner = canvas.readPixel(15, 15);
    EXPECT_EQ(inside, Color4B(colour, 255));
    EXPECT_EQ(edge, corner);
    EXPECT_EQ(edge, Color4B(Texture2D::borderColor(colour), 255));
    // The border must be clearly darker, its channel sum below three quarters of the inside's.
    EXPECT_LT(edge.r + edge.g + edge.b, (inside.r + inside.g + inside.b) * 3 / 4);
    // The square starts at column 4, so columns 4 and 5 are border and 6 is the first inside.
    EXPECT_EQ(canvas.readPixel(6, 10), inside) << "the border is two points wide";
}

TEST_F(CanvasTest, TextDrawsInsideItsMeasuredBoxWithAlignment) {
    const Size box = BitmapFont::measure("A", 8);
    EXPECT_EQ(box, Size(5, 8));
    Canvas canvas(32, 32);
    canvas.drawText(AffineTransform::translation(2, 2), "A", 8, kWhite);
    // 'A' fills its 5 x 7 cell: world x 2..7, y 3..10 (the blank row is at the bottom).
    const Coverage a = coverageOf(canvas);
    EXPECT_EQ(a.x0, 2);
    EXPECT_EQ(a.x1, 7);
    EXPECT_EQ(a.y0, 32 - 10);
    EXPECT_EQ(a.y1, 32 - 3);
    EXPECT_GT(a.count, 12);

    // A short line over a long one, right-aligned: both end at the box's right edge.
    Canvas aligned(64, 32);
    aligned.drawText(AffineTransform::translation(0, 0), "I\nWWW", 8, kWhite, TextAlign::Right);
    const Size both = BitmapFont::measure("I\nWWW", 8);
    // Three cells of 5 with a gap of 1 between them make 3 * 5 + 2 = 17; two lines of 8 make 16.
    EXPECT_EQ(both, Size(17, 16));
    // coverageOf would take in the long line as well, so only the top line's rows, 16..23, are
    // scanned here.
    Coverage topLine;
    for (int y = 32 - 16; y < 32 - 8; ++y)
        for (int x = 0; x < 64; ++x)
            if (aligned.readPixel(x, y).a)
                topLine.x0 = std::min(topLine.x0, x), topLine.x1 = std::max(topLine.x1, x + 1);
    EXPECT_EQ(topLine.x0, 13);  // 'I' is columns 1..3 of its cell, which starts at 17 - 5
    EXPECT_EQ(topLine.x1, 16);
}

TEST_F(CanvasTest, CharactersOutsideTheFontStillShow) {
    Canvas canvas(16, 16);
    canvas.drawText(AffineTransform::translation(0, 0), "\xe8\x9b\x99", 8, kWhite);  // one CJK character
    // The character is three UTF-8 bytes but takes one cell: measuring by bytes would give a width
    // of 17.
    EXPECT_EQ(BitmapFont::measure("\xe8\x9b\x99", 8), Size(5, 8));
    EXPECT_GT(coverageOf(canvas).count, 0);
}

TEST_F(CanvasTest, MeshTrianglesSharingAnEdgeDrawEachPixelOnce) {
    RefPtr<Texture2D> white = textureOf(1, 1, {kWhite});
    TexturedTriangles mesh;
    mesh.texture = white.get();
    mesh.positions = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
    mesh.uvs = {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    // Two triangles share the diagonal from vertex 0 to vertex 2. A pixel on it must belong to
    // exactly one of them, neither both nor none.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    // Alpha 100 makes double drawing visible: white once over black gives 100, twice gives about
    // 161.
    mesh.color = Color4B(255, 255, 255, 100);
    // 0.8 and 0.6 form a pure rotation (0.64 + 0.36 = 1), so the area stays 100. The corners land
    // on (6, 2), (14, 8), (8, 16) and (0, 10), all on the canvas.
    mesh.toWorld = AffineTransform{0.8f, 0.6f, -0.6f, 0.8f, 6, 2};  // turned, so the diagonal is slanted
    Canvas canvas(20, 20);
    canvas.clear(kBlack);
    canvas.drawTexturedTriangles(mesh);
    int lit = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const Color4B p = canvas.readPixel(x, y);
            if (p.r == 0) continue;
            ++lit;
            ASSERT_EQ(p, Color4B(100, 100, 100, 255)) << x << "," << y;
        }
    }
    // On slanted edges the number of pixel centres inside only comes near the area, hence the
    // tolerance.
    EXPECT_NEAR(lit, 100, 8);

    // The mesh has four vertices, 0 to 3, so the added triangle 7, 0, 1 names one that does not
    // exist, which must be logged.
    mesh.indices.push_back(7);
    mesh.indices.push_back(0);
    mesh.indices.push_back(1);
    canvas.drawTexturedTriangles(mesh);
    EXPECT_TRUE(Log::contains("out of range"));
}

TEST_F(CanvasTest, RadialSweepOfAQuarterCoversTheTopRightQuarter) {
    RefPtr<Texture2D> white = textureOf(1, 1, {kWhite});
    SpriteQuad q;
    q.texture = white.get();
    q.textureRect = Rect(0, 0, 1, 1);
    q.size = Size(8, 8);
    struct Case {
        const char* name;
        Vec2 midpoint;
        float percent;
        int x0, y0, x1, y1;  // pixels, y down
    };
    // The sweep runs clockwise from straight up, 25 percent being 90 degrees. About the centre
    // that is the top-right quarter. About the left edge it takes in the whole top half, and 50
    // percent already covers everything, since the rest of the circle lies outside the quad.
    const Case cases[] = {
        {"quarter about the centre", Vec2(0.5f, 0.5f), 25, 4, 0, 8, 4},
        {"half about the centre", Vec2(0.5f, 0.5f), 50, 4, 0, 8, 8},
        {"full", Vec2(0.5f, 0.5f), 100, 0, 0, 8, 8},
        {"quarter about the left edge", Vec2(0, 0.5f), 25, 0, 0, 8, 4},
        {"half about the left edge", Vec2(0, 0.5f), 50, 0, 0, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 8);
        canvas.drawTexturedQuadPart(q, ProgressShape::radialFan(q.size, c.midpoint, c.percent));
        expectBox(canvas, c.x0, c.y0, c.x1, c.y1);
    }
    Canvas none(8, 8);
    none.drawTexturedQuadPart(q, ProgressShape::radialFan(q.size, Vec2(0.5f, 0.5f), 0));
    // Counted directly because expectBox has no box for an empty canvas: the edges would still
    // hold their start values.
    EXPECT_EQ(coverageOf(none).count, 0);
}

TEST_F(CanvasTest, BarShowsTheSubRectangleWithTheSameTextureMapping) {
    RefPtr<Texture2D> texture = cornersTexture();
    texture->setFilter(engine::TextureFilter::Nearest);  // whole texels, so each quarter is one colour
    SpriteQuad q;
    q.texture = texture.get();
    q.textureRect = Rect(0, 0, 2, 2);
    q.size = Size(8, 8);
    Canvas canvas(8, 8);
    // Growing upwards from the bottom edge, half way: only the lower (blue, white) row shows.
    const Rect bar = ProgressShape::barRect(q.size, Vec2(1, 0), Vec2(0, 1), 50);
    canvas.drawTexturedQuadPart(q, ProgressShape::rectFan(bar));
    expectBox(canvas, 0, 4, 8, 8);
    EXPECT_EQ(canvas.readPixel(0, 7), kBlue);
    // The bar cuts the picture rather than squeezing it in: row 4 is the bar's top row but still
    // belongs to the lower half of the texture. Fitted into the bar, this pixel would be green.
    EXPECT_EQ(canvas.readPixel(7, 4), kWhite);
}

TEST_F(CanvasTest, SavedCanvasReadsBackAsTheSamePixels) {
    Canvas canvas(6, 4);
    canvas.fillRect(Rect(0, 0, 3, 4), Color4B(255, 0, 0, 128));
    // World y 0..2 is the lower two rows, so the top right stays empty and the file holds
    // translucent, opaque and clear pixels.
    canvas.fillRect(Rect(3, 0, 3, 2), Color4B(20, 40, 60, 255));
    const TempDir folder("canvas-test");
    const std::string path = folder / "saved.png";
    ASSERT_TRUE(canvas.saveToFile(path));
    Image image;
    ASSERT_TRUE(image.initWithFile(path));
    EXPECT_EQ(image.getData(), canvas.readPixels());
    const uint8_t* halfRed = image.pixelAt(0, 0);
    // Red stays 255 beside alpha 128: the file holds straight colour, where premultiplied colour
    // would give 128.
    EXPECT_EQ(std::vector<uint8_t>(halfRed, halfRed + 4), (std::vector<uint8_t>{255, 0, 0, 128}));
}

// The read-back gives straight colour for every kind of pixel (opaque runs, translucent, clear,
// an additive glow on clear) into a buffer kept from the shot before, whatever was in it.
TEST_F(CanvasTest, ReadBackIsStraightColourIntoAReusedBuffer) {
    Canvas canvas(8, 3);
    canvas.clear(Color4B(10, 20, 30, 255));
    // The result is opaque although the fill is not, so the row mixes new colours without any
    // change of alpha.
    canvas.fillRect(Rect(2, 0, 2, 3), Color4B(200, 100, 50, 128));  // translucent over opaque: opaque
    canvas.fillRect(Rect(0, 2, 8, 1), Color4B(0, 0, 0, 0));
    Canvas translucent(8, 3);
    translucent.fillRect(Rect(0, 0, 4, 3), Color4B(255, 0, 0, 128));
    translucent.fillRect(Rect(4, 0, 2, 3), Color4B(40, 80, 120, 255));
    translucent.fillRect(Rect(6, 0, 2, 3), Color4B(90, 90, 90, 100), BlendMode::Additive);
    for (const Canvas* c : {&canvas, &translucent}) {
        // The single-pixel reader builds the expected bytes, so both bulk readers must agree with
        // it for every pixel.
        std::vector<uint8_t> expected;
        for (int y = 0; y < c->getHeight(); ++y) {
            for (int x = 0; x < c->getWidth(); ++x) {
                const Color4B p = c->readPixel(x, y);
                expected.insert(expected.end(), {p.r, p.g, p.b, p.a});
            }
        }
        // Longer than the 8 * 3 * 4 = 96 bytes needed and filled with a marker, so equality also
        // proves that the buffer is cut to size and no old byte remains.
        std::vector<uint8_t> reused(1000, 0xAB);
        c->readPixelsInto(&reused);
        EXPECT_EQ(reused, expected);
        EXPECT_EQ(c->readPixels(), expected);
    }
    // Comparing the readers with each other would miss an error they share, so one pixel is also
    // checked against fixed numbers.
    const std::vector<uint8_t> back = translucent.readPixels();
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 128}));
}

}  // namespace
