/*
 * Checks sprites from loading to drawn pixels, with each test writing the pictures it needs as
 * small PNGs into a temporary resource root. The size and frame tests read rectangles and textures
 * straight from the sprite, while the drawing tests pass a node through drawInto and compare
 * single canvas pixels. The scale factor, the texture cache, the frame cache and the placeholder
 * switch are reached through shared objects, so a test sets them before creating the sprites that
 * depend on them. Textures are compared by pointer, which works because the cache hands out one
 * texture per picture.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {
constexpr Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
constexpr Color4B kClear(0, 0, 0, 0);

// A sprite that needs its picture: its own set-up runs only after the picture loaded.
struct PictureSprite : Sprite {
    bool ownSetUpRan = false;
    bool initWithFile(const std::string& file) override {
        // Leaving here keeps ownSetUpRan false, so the flag is true only when the base class
        // accepted the picture.
        if (!Sprite::initWithFile(file)) return false;
        ownSetUpRan = true;
        return true;
    }
};
}  // namespace

class SpriteTest : public EngineTest {
protected:
    fixtures::TempResourceRoot root;

    // Draws one node (and its children) into a canvas whose pixels are design points.
    static void drawInto(Canvas& canvas, Node* node) {
        Renderer renderer(canvas);
        // The identity transform adds no offset or scale, so a node at (2, 0) starts at canvas
        // pixel 2. The renderer is local and is gone before a caller reads the pixels.
        SceneRenderer::drawTree(renderer, node, AffineTransform::IDENTITY);
    }
};

TEST_F(SpriteTest, ContentSizeIsThePictureOverTheContentScaleFactor) {
    root.addPng("pics/wide pic.png", 40, 20, kRed);
    director()->setContentScaleFactor(0.5f);
    Sprite* s = Sprite::create("pics/wide pic.png");
    ASSERT_NE(s, nullptr);
    // 40 / 0.5 = 80 and 20 / 0.5 = 40 points, while the texture still reports its 40 stored
    // pixels.
    EXPECT_EQ(s->getContentSize(), Size(80, 40));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 80, 40));
    EXPECT_EQ(s->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 40);

    director()->setContentScaleFactor(1);
    // A new sprite of the same picture is measured with the factor now in force; at 1, points
    // equal pixels.
    EXPECT_EQ(Sprite::create("pics/wide pic.png")->getContentSize(), Size(40, 20));
}

TEST_F(SpriteTest, TheCacheLoadsEachPictureOnceByItsFullPath) {
    // addPng returns the full path, which gives the test a second spelling of the same picture.
    const std::string full = root.addPng("a.png", 4, 4, kRed);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* t = cache->addImage("a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache->addImage(full), t) << "the name and the full path are one picture";
    EXPECT_EQ(cache->getTextureForKey(full), t);
    EXPECT_EQ(cache->getTextureForKey("a.png"), t);
    EXPECT_EQ(Sprite::create("a.png")->getTexture(), t);
    cache->removeTexture(t);
    EXPECT_EQ(cache->getTextureForKey(full), nullptr);
    // Removal forgets the texture but not the file, so the picture can be loaded again.
    EXPECT_NE(cache->addImage("a.png"), nullptr);
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(SpriteTest, AMissingPictureGivesAPlaceholderAndOneLogLine) {
    Sprite* first = Sprite::create("nowhere/ghost.png");
    Sprite* second = Sprite::create("nowhere/ghost.png");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->getTexture()->isPlaceholder());
    // Both sprites share one placeholder, and the second request must not log again, hence the
    // count of 1 below.
    EXPECT_EQ(first->getTexture(), second->getTexture());
    EXPECT_EQ(first->getContentSize(), TextureCache::kPlaceholderSize);
    EXPECT_EQ(Log::count("missing picture: nowhere/ghost.png"), 1);

    director()->setContentScaleFactor(0.5f);
    EXPECT_EQ(Sprite::create("other.png")->getContentSize(), TextureCache::kPlaceholderSize)
        << "a placeholder measures the same in points whatever the factor";
}

TEST_F(SpriteTest, WithPlaceholdersOffAMissingPictureMakesCreationFail) {
    root.addPng("here.png", 2, 2, kRed);
    // With the switch off, null has to come back through every route tried here: whole picture,
    // cut rectangle, subclass and frame.
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    EXPECT_EQ(Sprite::create("ghost.png"), nullptr);
    EXPECT_EQ(Sprite::create("ghost.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Sprite::createSubclass<PictureSprite>("ghost.png"), nullptr);
    EXPECT_EQ(SpriteFrame::create("ghost.png"), nullptr);
    EXPECT_TRUE(Log::contains("missing picture: ghost.png"));

    // The same subclass with a picture that exists shows that the nulls above come from the
    // missing file.
    PictureSprite* ok = Sprite::createSubclass<PictureSprite>("here.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->ownSetUpRan);
}

TEST_F(SpriteTest, SetTextureShowsTheWholeNewPictureAndKeepsPositionAndScale) {
    root.addPng("small.png", 10, 10, kRed);
    root.addPng("big.png", 30, 20, kBlue);
    root.addPng("strip.png", 4, 2, kRed);
    struct Case {
        const char* what;
        const char* before;
        bool byTexture;
    };
    const Case cases[] = {
        {"smaller to larger, by name", "small.png", false},
        {"smaller to larger, by texture", "small.png", true},
        {"larger from a cut rectangle", "strip.png", false},
    };
    for (const Case& k : cases) {
        Sprite* s = Sprite::create(k.before);
        // The rectangle, flip, position and scale all start away from their defaults, so the
        // checks can tell what setTexture resets (the rectangle) from what it must keep (the
        // rest).
        s->setTextureRect(Rect(1, 0, 2, 2));  // a part of the old picture
        s->setFlippedX(true);
        s->setPosition(Vec2(5, 6));
        s->setScale(2);
        if (k.byTexture) s->setTexture(TextureCache::getInstance()->addImage("big.png"));
        else s->setTexture("big.png");
        EXPECT_EQ(s->getTexture(), TextureCache::getInstance()->addImage("big.png")) << k.what;
        EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 30, 20)) << k.what;
        // The content size is unscaled: 30 by 20 even though the scale is 2.
        EXPECT_EQ(s->getContentSize(), Size(30, 20)) << k.what;
        EXPECT_EQ(s->getPosition(), Vec2(5, 6)) << k.what;
        EXPECT_EQ(s->getScale(), 2) << k.what;
        EXPECT_TRUE(s->isFlippedX()) << k.what;
    }

    // A missing picture changes nothing, placeholders on or off; an explicit rectangle still gives
    // its own size.
    Sprite* s = Sprite::create("small.png");
    for (bool placeholders : {false, true}) {
        TextureCache::getInstance()->setPlaceholdersEnabled(placeholders);
        s->setTexture("ghost.png");
        // Switched back on right after the call, so the rest of the test runs with placeholders on
        // whichever pass came last.
        TextureCache::getInstance()->setPlaceholdersEnabled(true);
        EXPECT_EQ(s->getContentSize(), Size(10, 10)) << placeholders;
        EXPECT_EQ(s->getTexture(), TextureCache::getInstance()->addImage("small.png")) << placeholders;
    }
    s->setTexture("big.png");
    // The size follows the explicit rectangle, 8 by 4, and not the 30 by 20 picture.
    s->setTextureRect(Rect(0, 0, 8, 4));
    EXPECT_EQ(s->getContentSize(), Size(8, 4));

    // A sprite without a picture measures zero until its first texture gives it a size.
    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    empty->setTexture("big.png");
    EXPECT_EQ(empty->getContentSize(), Size(30, 20));
}

TEST_F(SpriteTest, FramesByNameAndFromFilesSetTheShownRectangle) {
    root.addPng("digits.png", 40, 10, kRed);
    // Asked before the frame is registered, the name must give null and not an empty sprite.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("digit_3"), nullptr);

    // The rectangle spans x 30 to 40, the last 10 points of the 40-wide sheet.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("digits.png", Rect(30, 0, 10, 10)), "digit_3");
    Sprite* s = Sprite::createWithSpriteFrameName("digit_3");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    EXPECT_EQ(s->getTextureRect(), Rect(30, 0, 10, 10));

    // A frame brings its own rectangle, so the size grows from 10 to 20 although the sheet stays
    // the same.
    s->setDisplayFrame(SpriteFrame::create("digits.png", Rect(0, 0, 20, 10)));
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("digit_3"), nullptr);
}

TEST_F(SpriteTest, FrameAnimationFromFilesShowsEachPictureAndMayRestoreTheFirst) {
    root.addPng("still.png", 4, 4, kWhite);
    root.addPng("f1.png", 4, 4, kRed);
    // This picture has a different size from the other two, so the size check below proves that
    // the rectangle changed along with the texture.
    root.addPng("f2.png", 6, 6, kGreen);
    Sprite* s = Sprite::create("still.png");
    runScene()->addChild(s);
    Animation* a = Animation::create();
    a->addSpriteFrameWithFile("f1.png");
    a->addSpriteFrameWithFile("f2.png");
    a->setDelayPerUnit(0.1f);
    // The last two checks rest on this: once both pictures have had their 0.1 seconds, the sprite
    // is back on still.png at 4 by 4.
    a->setRestoreOriginalFrame(true);
    s->runAction(Animate::create(a));
    TextureCache* cache = TextureCache::getInstance();
    step(1);
    EXPECT_EQ(s->getTexture(), cache->getTextureForKey("f1.png"));
    step(6);
    EXPECT_EQ(s->getTexture(), cache->getTextureForKey("f2.png"));
    EXPECT_EQ(s->getContentSize(), Size(6, 6));
    step(6);
    EXPECT_EQ(s->getTexture(), cache->getTextureForKey("still.png"));
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
}

// A 2x2 picture: red top-left, green top-right, blue bottom-left, white bottom-right. Drawn
// over a 4x4 canvas, each quarter of the canvas shows one texel.
TEST_F(SpriteTest, FlipsAndRotationMoveTheRightTexels) {
    root.addPng("quad.png", 2, 2, [](int x, int y) {
        // Rows come first, so y = 0 is the top row and (1, 0) is green.
        const Color4B cells[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
        return cells[y][x];
    });
    struct Case {
        const char* what;
        bool flipX, flipY;
        float rotation;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // The flip applies before the turn. For the last case, red green over blue white flips to
    // green red over white blue, and a clockwise turn then gives white green over blue red.
    // Turning first would give red blue over green white.
    const Case cases[] = {
        {"as stored", false, false, 0, kRed, kGreen, kBlue, kWhite},
        {"flipped x", true, false, 0, kGreen, kRed, kWhite, kBlue},
        {"flipped y", false, true, 0, kBlue, kWhite, kRed, kGreen},
        {"turned 90 clockwise", false, false, 90, kBlue, kRed, kWhite, kGreen},
        {"flipped x then turned", true, false, 90, kWhite, kGreen, kBlue, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = Sprite::create("quad.png");
        // Centred on (2, 2) at scale 2, the 2 by 2 sprite covers 0 to 4 both ways, so each corner
        // pixel read below lies in a different texel.
        s->setPosition(Vec2(2, 2));
        s->setScale(2);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        s->setRotation(c.rotation);
        Canvas canvas(4, 4);
        drawInto(canvas, s);
        EXPECT_EQ(canvas.readPixel(0, 0), c.topLeft);
        EXPECT_EQ(canvas.readPixel(3, 0), c.topRight);
        EXPECT_EQ(canvas.readPixel(0, 3), c.bottomLeft);
        EXPECT_EQ(canvas.readPixel(3, 3), c.bottomRight);
        const Rect box = s->getBoundingBox();  // flips do not move the sprite
        // The bounds are compared with a tolerance because the quarter turn goes through
        // floating-point arithmetic.
        EXPECT_NEAR(box.getMinX(), 0, 1e-4);
        EXPECT_NEAR(box.getMinY(), 0, 1e-4);
        EXPECT_NEAR(box.getMaxX(), 4, 1e-4);
        EXPECT_NEAR(box.getMaxY(), 4, 1e-4);
    }
}

// A red-blue strip of 2 texels, shown over a rectangle far wider than the picture.
TEST_F(SpriteTest, ARectLargerThanThePictureRepeatsItOnlyWhereTheTextureRepeats) {
    root.addPng("strip.png", 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    Sprite* s = Sprite::create("strip.png");
    s->setAnchorPoint(Vec2::ZERO);
    s->setTextureRect(Rect(0, 0, 8, 1));
    EXPECT_EQ(s->getContentSize(), Size(8, 1));

    Canvas clamped(8, 1);
    drawInto(clamped, s);
    EXPECT_EQ(clamped.readPixel(0, 0), kRed);
    EXPECT_EQ(clamped.readPixel(1, 0), kBlue);
    // Pixel 6 tells the two modes apart: clamped it shows the last texel, blue, while repeated it
    // would show red, since 6 % 2 = 0.
    EXPECT_EQ(clamped.readPixel(6, 0), kBlue) << "a clamped texture stretches its edge";

    // Wrapping is a property of the texture, so the same sprite is drawn again with nothing else
    // changed.
    s->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Clamp);
    Canvas repeated(8, 1);
    drawInto(repeated, s);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(repeated.readPixel(x, 0), x % 2 == 0 ? kRed : kBlue) << "x " << x;
}

TEST_F(SpriteTest, AVeryLongRepeatedStripStillShowsExactTexelsFarAlongIt) {
    root.addPng("strip.png", 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    constexpr float kLevelWidth = 12800000;  // a ground strip across a whole flight
    // Both lengths are whole numbers below 2^24, so a float holds them exactly. It cannot hold the
    // pixel centre 12000001.5, because floats of this size are 1 apart, so texture coordinates
    // worked out in plain floats this far along would land on the wrong texels.
    constexpr float kScrolled = 12000001;    // odd: the screen's left edge shows a blue texel
    Node* layer = Node::create();
    Sprite* s = Sprite::create("strip.png");
    s->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Clamp);
    s->setAnchorPoint(Vec2::ZERO);
    s->setTextureRect(Rect(0, 0, kLevelWidth, 1));
    layer->addChild(s);
    // Moving the layer puts texel 12000001 at pixel 0. It is odd and therefore blue, which is why
    // the expected colours are the reverse of the previous test.
    layer->setPositionX(-kScrolled);
    Canvas canvas(6, 1);
    drawInto(canvas, layer);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(canvas.readPixel(x, 0), x % 2 == 0 ? kBlue : kRed) << "x " << x;
}

TEST_F(SpriteTest, TintAndOpacityAreTheSpritesOwn) {
    root.addPng("white.png", 2, 2, kWhite);
    Sprite* parent = Sprite::create("white.png");
    parent->setAnchorPoint(Vec2::ZERO);
    parent->setColor(Color3B(50, 50, 50));
    Sprite* child = Sprite::create("white.png");
    child->setAnchorPoint(Vec2::ZERO);
    // The parent covers pixels 0 and 1 and the child 2 and 3, so reading at 0 and 3 samples one
    // sprite each.
    child->setPosition(Vec2(2, 0));
    parent->addChild(child);

    Canvas tinted(4, 2);
    drawInto(tinted, parent);
    EXPECT_EQ(tinted.readPixel(0, 0), Color4B(50, 50, 50, 255));
    EXPECT_EQ(tinted.readPixel(3, 0), kWhite) << "the tint does not reach the child";

    parent->setOpacity(0);
    Canvas faded(4, 2);
    drawInto(faded, parent);
    // At opacity 0 the parent adds nothing, and the pixel stays as the new canvas had it.
    EXPECT_EQ(faded.readPixel(0, 0), kClear);
    EXPECT_EQ(faded.readPixel(3, 0), kWhite) << "a transparent parent leaves its child visible";

    child->setOpacity(128);
    child->setBlendFunc(BlendMode::Additive);
    Canvas glow(4, 2);
    // White at opacity 128 adds 128 to each channel: red becomes 100 + 128 = 228 and green 0 + 128
    // = 128. The parent is still at opacity 0, so it does not disturb the background.
    glow.clear(Color4B(100, 0, 0, 255));
    drawInto(glow, parent);
    const Color4B added = glow.readPixel(3, 0);
    EXPECT_EQ(added.r, 228);
    EXPECT_EQ(added.g, 128);
}

TEST_F(SpriteTest, APlaceholderIsDrawnInItsColourWithADarkerBorder) {
    Sprite* s = Sprite::create("lost.png");
    s->setAnchorPoint(Vec2::ZERO);
    Canvas canvas(64, 64);
    drawInto(canvas, s);
    // The fill is derived from the picture's name, so the test can work out the expected colour
    // without looking at the sprite.
    const Color3B fill = Texture2D::placeholderColor("lost.png");
    EXPECT_EQ(canvas.readPixel(32, 32), Color4B(fill, 255));
    EXPECT_EQ(canvas.readPixel(0, 32), Color4B(Texture2D::borderColor(fill), 255));
    EXPECT_NE(fill, Texture2D::placeholderColor("other.png"));
}
