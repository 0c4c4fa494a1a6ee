// Engine rules no game code leans on yet, each held by a test of its own.
//
// A sprite that shows a sub-rectangle of a picture (an atlas region, a frame of a sheet) never
// shows a texel from beyond the rectangle, even filtered: bilinear sampling clamps at the
// rectangle's edge texels, not at the picture's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr int kPicture = 8;
constexpr int kZoom = 9;  // scaled up, so the filter mixes neighbouring texels

struct Region {
    const char* what;
    int x, y, w, h;
};

void PrintTo(const Region& r, std::ostream* os) {
    *os << r.what << " (" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

class SubRectangleSampling : public ::testing::TestWithParam<Region> {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

TEST_P(SubRectangleSampling, FilteredDrawingShowsOnlyTheRegionsTexels) {
    const Region r = GetParam();
    // Inside the region red, all around it blue.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            rgba.insert(rgba.end(), {uint8_t(inside ? 255 : 0), 0, uint8_t(inside ? 0 : 255), 255});
        }
    }
    RefPtr<Texture2D> picture = Texture2D::createWithPixels(kPicture, kPicture, rgba);
    ASSERT_TRUE(picture);
    picture->setFilter(TextureFilter::Linear);

    SpriteQuad q;
    q.texture = picture.get();
    q.textureRect = Rect(float(r.x), float(r.y), float(r.w), float(r.h));
    q.size = Size(float(r.w * kZoom), float(r.h * kZoom));
    Canvas canvas(r.w * kZoom, r.h * kZoom);
    canvas.drawTexturedQuad(q);
    int bled = 0;
    for (int y = 0; y < r.h * kZoom; ++y)
        for (int x = 0; x < r.w * kZoom; ++x) bled += canvas.readPixel(x, y) != Color4B(255, 0, 0, 255);
    EXPECT_EQ(bled, 0) << "pixels that show texels from outside the region";
}

INSTANTIATE_TEST_SUITE_P(Regions, SubRectangleSampling,
                         ::testing::Values(Region{"Inner", 2, 3, 3, 2}, Region{"OneColumn", 4, 1, 1, 6},
                                           Region{"WideRow", 0, 5, 8, 1}, Region{"Corner", 6, 0, 2, 2}),
                         [](const ::testing::TestParamInfo<Region>& info) { return std::string(info.param.what); });

}  // namespace
