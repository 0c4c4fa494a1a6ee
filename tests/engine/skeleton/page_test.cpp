// How atlas pages reach the screen: regions packed turned, pages without a size line, filtering,
// pages saved premultiplied. Every page picture is written by the test.
#include "support/TempDir.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Canvas;
using engine::Color4B;
using engine::SkeletonAnimation;

namespace {

constexpr int kCanvasSize = 100;

struct Pixel {
    uint8_t r, g, b, a;
};

void savePicture(const std::string& path, int w, int h, const std::vector<Pixel>& pixels) {
    std::vector<uint8_t> rgba;
    for (const Pixel& p : pixels) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    engine::Image image;
    ASSERT_TRUE(image.initWithPixels(w, h, rgba));
    ASSERT_TRUE(image.saveToFile(path));
}

Color4B at(const Canvas& canvas, float x, float y) {
    return canvas.readPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(kCanvasSize - y)));
}

bool isGreen(const Color4B& c) { return c.g > 200 && c.r < 50 && c.a == 255; }
bool isWhite(const Color4B& c) { return c.r > 200 && c.g > 200 && c.b > 200 && c.a == 255; }

class AtlasPageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override {
        if (node) node->release();
        engine::AutoreleasePool::instance().drain();
    }
    void load(const std::string& atlas, const std::string& json) {
        dir.write("art.atlas", atlas);
        dir.write("art.json", json);
        node = SkeletonAnimation::createWithFile(dir / "art.json", dir / "art.atlas", 1);
        ASSERT_TRUE(node);
        node->retain();
        node->setPosition(50, 50);
    }
    Canvas draw(const Color4B& background = Color4B::TRANSPARENT) const {
        Canvas canvas(kCanvasSize, kCanvasSize);
        canvas.clear(background);
        node->drawInto(canvas, node->getNodeToWorldTransform());
        return canvas;
    }

    TempDir dir;
    SkeletonAnimation* node = nullptr;
};

// The picture shown is 4 texels wide and 2 high, white with a green top-left texel. Packed turned
// counter-clockwise it takes 2 x 4 page texels: its top row runs up the page's left column, so the
// green texel lands at the page's bottom left.
void saveTurnedPage(const std::string& path) {
    std::vector<Pixel> page(8, Pixel{255, 255, 255, 255});
    page[3 * 2 + 0] = Pixel{0, 255, 0, 255};
    savePicture(path, 2, 4, page);
}

const char* const kTurnedAtlas = R"(page.png
size: 2,4
format: RGBA8888
filter: Nearest,Nearest
repeat: none
flag
  rotate: true
  xy: 0, 0
  size: 4, 2
  orig: 4, 2
  offset: 0, 0
  index: -1
)";

// The same picture three ways, each 40 x 20 points: a region around the root (30..70 x 40..60), a
// mesh on "low" (30..70 x 10..30) and a skinned mesh on "high" (30..70 x 70..90).
const char* const kTurnedSkeleton = R"({
  "bones": [ { "name": "root" }, { "name": "low", "parent": "root", "y": -30 },
             { "name": "high", "parent": "root", "y": 30 } ],
  "slots": [ { "name": "region", "bone": "root", "attachment": "flag" },
             { "name": "mesh", "bone": "low", "attachment": "flag" },
             { "name": "skinned", "bone": "high", "attachment": "flag" } ],
  "skins": { "default": {
    "region": { "flag": { "width": 40, "height": 20 } },
    "mesh": { "flag": { "type": "mesh", "uvs": [ 0, 1, 1, 1, 1, 0, 0, 0 ], "triangles": [ 0, 1, 2, 2, 3, 0 ],
                        "vertices": [ -20, -10, 20, -10, 20, 10, -20, 10 ], "hull": 4 } },
    "skinned": { "flag": { "type": "skinnedmesh", "uvs": [ 0, 1, 1, 1, 1, 0, 0, 0 ], "triangles": [ 0, 1, 2, 2, 3, 0 ],
                           "vertices": [ 1, 2, -20, -10, 1,  1, 2, 20, -10, 1,  1, 2, 20, 10, 1,  1, 2, -20, 10, 1 ],
                           "hull": 4 } }
  } },
  "animations": {}
})";

TEST_F(AtlasPageTest, TurnedRegionsShowTheirMarkerTopLeftForRegionsMeshesAndSkinnedMeshes) {
    saveTurnedPage(dir / "page.png");
    load(kTurnedAtlas, kTurnedSkeleton);
    const Canvas c = draw();
    struct Case {
        const char* what;
        float bottom;  // lowest y of the attachment
    };
    for (const Case& k : {Case{"region", 40}, Case{"mesh", 10}, Case{"skinned mesh", 70}}) {
        EXPECT_TRUE(isGreen(at(c, 35, k.bottom + 15))) << k.what << " top left";
        EXPECT_TRUE(isWhite(at(c, 45, k.bottom + 15))) << k.what << " top, second texel";
        EXPECT_TRUE(isWhite(at(c, 65, k.bottom + 15))) << k.what << " top right";
        EXPECT_TRUE(isWhite(at(c, 35, k.bottom + 5))) << k.what << " bottom left";
        EXPECT_TRUE(isWhite(at(c, 65, k.bottom + 5))) << k.what << " bottom right";
    }
}

TEST_F(AtlasPageTest, PageWithoutASizeLineTakesThePictureSize) {
    saveTurnedPage(dir / "page.png");
    std::string atlas = kTurnedAtlas;
    atlas.erase(atlas.find("size: 2,4\n"), std::string("size: 2,4\n").size());
    load(atlas, kTurnedSkeleton);
    EXPECT_EQ(node->getModel().data().atlas->pages()[0].width, 2);
    EXPECT_EQ(node->getModel().data().atlas->pages()[0].height, 4);
    const Canvas c = draw();
    EXPECT_TRUE(isGreen(at(c, 35, 55)));
    EXPECT_TRUE(isWhite(at(c, 65, 45)));
}

// A page of two texels, black then white, shown 40 points wide: nearest keeps two flat halves,
// linear ramps between the texel centres.
TEST_F(AtlasPageTest, PageFilterLineDecidesBetweenHardAndSmoothTexels) {
    savePicture(dir / "page.png", 2, 1, {Pixel{0, 0, 0, 255}, Pixel{255, 255, 255, 255}});
    const std::string json = R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"ramp"}],
        "skins":{"default":{"s":{"ramp":{"width":40,"height":10}}}},"animations":{}})";
    for (const char* filter : {"Nearest,Nearest", "Linear,Linear"}) {
        const std::string atlas = std::string("page.png\nsize: 2,1\nformat: RGBA8888\nfilter: ") + filter +
                                  "\nrepeat: none\nramp\n  rotate: false\n  xy: 0, 0\n  size: 2, 1\n  orig: 2, 1\n"
                                  "  offset: 0, 0\n  index: -1\n";
        if (node) node->release();
        node = nullptr;
        load(atlas, json);
        const Canvas c = draw();
        // 30..70 wide: the texel centres sit at x = 40 and x = 60, the middle at 50.
        const int middle = at(c, 50.5f, 50).r;
        if (std::string(filter) == "Nearest,Nearest") {
            EXPECT_EQ(at(c, 49.5f, 50).r, 0) << filter;
            EXPECT_EQ(middle, 255) << filter;
        } else {
            EXPECT_EQ(at(c, 35, 50).r, 0) << filter;
            EXPECT_EQ(at(c, 65, 50).r, 255) << filter;
            EXPECT_NEAR(middle, 134, 8) << filter;
            EXPECT_LT(at(c, 45.5f, 50).r, middle) << filter;
        }
    }
}

// A page saved premultiplied: full red at half alpha is stored as (128, 0, 0, 128). Read as
// straight it would be multiplied again and show a quarter red over black.
TEST_F(AtlasPageTest, PremultipliedPagesAreNotMultipliedTwice) {
    savePicture(dir / "page.png", 1, 1, {Pixel{128, 0, 0, 128}});
    const std::string json = R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"dot"}],
        "skins":{"default":{"s":{"dot":{"width":20,"height":20}}}},"animations":{}})";
    auto atlasText = [](bool pma) {
        return std::string("page.png\nsize: 1,1\nformat: RGBA8888\nfilter: Nearest,Nearest\n") +
               (pma ? "pma: true\n" : "") +
               "repeat: none\ndot\n  rotate: false\n  xy: 0, 0\n  size: 1, 1\n  orig: 1, 1\n  offset: 0, 0\n  index: -1\n";
    };
    struct Case {
        const char* what;
        bool atlasSays;
        bool nodeSays;
        int red;
    };
    const Case cases[] = {
        {"straight page", false, false, 64},
        {"atlas marks it", true, false, 128},
        {"node says so", false, true, 128},
        {"node says so, then takes it back", false, false, 64},
    };
    for (const Case& k : cases) {
        if (node) node->release();
        node = nullptr;
        load(atlasText(k.atlasSays), json);
        if (k.nodeSays) node->setPremultipliedAlpha(true);
        if (std::string(k.what).find("back") != std::string::npos) {
            node->setPremultipliedAlpha(true);
            node->setPremultipliedAlpha(false);
        }
        EXPECT_NEAR(at(draw(Color4B(0, 0, 0, 255)), 50, 50).r, k.red, 2) << k.what;
    }
}

}  // namespace
