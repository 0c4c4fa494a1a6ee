/*
 * Checks how TextureCache turns files into textures, using JPEGs encoded in memory and files that
 * change on disk. Pictures are built from a table of flat colour blocks, written under the
 * temporary root, loaded by name and compared texel by texel with the same table. Bad files must
 * end as cached placeholders with one log line, so the log is cleared before each load. The last
 * test tells two pictures of the same name apart by their width.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {

constexpr int kBlock = 16;  // one 4:2:0 unit: a block's middle keeps its colour through JPEG
// Four by two blocks of 16 make a picture of 64 by 32 pixels.
constexpr int kWide = 4, kHigh = 2;
// The largest difference accepted in one colour channel, out of 255.
constexpr int kTolerance = 10;
const uint8_t kBlocks[kHigh][kWide][3] = {
    {{255, 0, 0}, {0, 200, 0}, {0, 0, 255}, {255, 255, 255}},
    {{0, 0, 0}, {128, 128, 128}, {250, 220, 40}, {30, 200, 210}},
};

// The weights add up to 1000, so white stays 255, and (0, 200, 0) gives 117400 / 1000 = 117.
// Encoding and checking both use this function, so they round alike.
uint8_t grey(const uint8_t* rgb) { return static_cast<uint8_t>((rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114) / 1000); }

struct JpegKind {
    const char* name;
    bool progressive;
    bool colour;
};

// Encoded here with libjpeg, as a camera or an art tool would write it.
std::vector<uint8_t> encodeJpeg(const JpegKind& kind, J_COLOR_SPACE space = JCS_UNKNOWN) {
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    // libjpeg needs its error handler in place before the encoder is created.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the output itself and leaves it to the caller
    // to free.
    jpeg_mem_dest(&encoder, &out, &size);
    encoder.image_width = kWide * kBlock;
    encoder.image_height = kHigh * kBlock;
    // Only JCS_CMYK changes the input format; for other values, kind.colour picks RGB or grey.
    const bool cmyk = space == JCS_CMYK;
    encoder.input_components = cmyk ? 4 : kind.colour ? 3 : 1;
    encoder.in_color_space = cmyk ? JCS_CMYK : kind.colour ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults depend on the input colour space, so they come after it, and before the quality
    // and progression calls that adjust them.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 95, TRUE);
    if (kind.progressive) jpeg_simple_progression(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<uint8_t> row(encoder.image_width * encoder.input_components);
    for (unsigned y = 0; y < encoder.image_height; ++y) {
        for (unsigned x = 0; x < encoder.image_width; ++x) {
            // Integer division finds the block: pixel (20, 5) is in column 1, row 0, which is
            // green.
            const uint8_t* rgb = kBlocks[y / kBlock][x / kBlock];
            uint8_t* p = &row[x * encoder.input_components];
            if (cmyk) {
                // The CMYK picture is one flat colour, since the test only asks whether it is
                // refused.
                p[0] = p[1] = p[2] = 0;
                p[3] = 255;
            } else if (kind.colour) {
                p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2];
            } else {
                p[0] = grey(rgb);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    // Finishing writes the last bytes and sets the final pointer and size, so the copy must wait
    // until then.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&encoder);
    // Destroying the encoder does not release the memory buffer.
    std::free(out);
    return bytes;
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    // The stream closes when the function returns, so the whole file is on disk before the cache
    // reads it.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

int channelDistance(uint32_t texel, const uint8_t* expected) {
    int worst = 0;
    // Alpha is left out; its own check is in the test. A texel (3, 196, 1) against (0, 200, 0)
    // differs by 3, 4 and 1, which gives 4.
    for (int c = 0; c < 3; ++c)
        worst = std::max(worst, std::abs(static_cast<int>(pixel::channel(texel, c)) - expected[c]));
    return worst;
}

}  // namespace

class TextureCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture's members are built before SetUp runs, so root already has its path here.
        FileUtils::getInstance().setResourceRoot(root.path());
    }
    TextureCache* cache() const { return TextureCache::getInstance(); }
    fixtures::TempResourceRoot root;
};

// The decoder is chosen by the bytes: a JPEG named .png is still a JPEG.
TEST_F(TextureCacheTest, JpegPicturesOfEveryKindAreDrawnWhateverTheirName) {
    const JpegKind kinds[] = {
        {"baseline colour", false, true},
        {"progressive colour", true, true},
        {"baseline grey", false, false},
        {"progressive grey", true, false},
    };
    for (const JpegKind& kind : kinds) {
        for (const char* suffix : {".jpg", ".png"}) {
            const std::string name = std::string(kind.name) + suffix;
            SCOPED_TRACE(name);
            writeBytes(root.path() + name, encodeJpeg(kind));
            Log::clear();
            Texture2D* texture = cache()->addImage(name);
            ASSERT_NE(texture, nullptr);
            EXPECT_FALSE(texture->isPlaceholder());
            EXPECT_TRUE(Log::lines().empty());
            ASSERT_EQ(texture->getPixelsWide(), kWide * kBlock);
            ASSERT_EQ(texture->getPixelsHigh(), kHigh * kBlock);
            // Away from the block edges, where JPEG blurs, every texel keeps its block's colour.
            int worst = 0;
            for (int y = 0; y < kHigh * kBlock; ++y) {
                for (int x = 0; x < kWide * kBlock; ++x) {
                    const int inX = x % kBlock, inY = y % kBlock;
                    // Keeps positions 3 to 12 in each direction, which is 100 of the 256 texels in
                    // a block.
                    if (inX < 3 || inX > kBlock - 4 || inY < 3 || inY > kBlock - 4) continue;
                    const uint8_t* rgb = kBlocks[y / kBlock][x / kBlock];
                    const uint8_t g = grey(rgb);
                    // A grey JPEG has to come out with the same value in all three channels.
                    const uint8_t greyRgb[3] = {g, g, g};
                    const uint32_t texel = texture->texel(x, y);
                    EXPECT_EQ(pixel::alpha(texel), 255u);
                    worst = std::max(worst, channelDistance(texel, kind.colour ? rgb : greyRgb));
                }
            }
            // One check on the worst texel reports a bad picture once and not for every texel.
            EXPECT_LE(worst, kTolerance);
        }
    }
}

// A bad JPEG is what a bad PNG is: one line that names it, a placeholder, and no second try.
TEST_F(TextureCacheTest, ABadJpegGivesAPlaceholderAndOneLogLine) {
    const std::vector<uint8_t> good = encodeJpeg({"baseline", false, true});
    const std::vector<uint8_t> progressive = encodeJpeg({"progressive", true, true});
    std::vector<uint8_t> garbage = {0xFF, 0xD8, 0xFF};
    // The cast wraps at 256, so the filler is the same on every run: 11, 48, 85, and at i = 7, 270
    // becomes 14.
    for (int i = 0; i < 500; ++i) garbage.push_back(static_cast<uint8_t>(i * 37 + 11));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // A progressive file cut at two thirds can already hold a coarse version of the whole picture,
    // yet it must be refused like the others. The CMYK file is complete, and it is refused for its
    // colour space.
    const Case cases[] = {
        {"truncated.jpg", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"truncated progressive.jpg",
         std::vector<uint8_t>(progressive.begin(), progressive.begin() + progressive.size() * 2 / 3)},
        {"header only.jpg", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"garbage.jpg", garbage},
        {"cmyk.jpg", encodeJpeg({"cmyk", false, true}, JCS_CMYK)},
        {"signature only.jpg", {0xFF, 0xD8, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(root.path() + c.name, c.bytes);
        Log::clear();
        Texture2D* texture = cache()->addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->isPlaceholder());
        // This has to be an ASSERT, because the next line reads the first log entry.
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].find(c.name), std::string::npos) << Log::lines()[0];
        EXPECT_EQ(cache()->addImage(c.name), texture);
        EXPECT_EQ(Log::lines().size(), 1u) << "asked again: no second decode, no second line";
    }
}

// A cached picture is found from memory: its file may even be gone. Changing where pictures are
// looked for makes the cache look again.
TEST_F(TextureCacheTest, ACachedPictureIsFoundWithoutTheDiskUntilTheSearchPathsChange) {
    // This file stays in place for every pass, and its width of 6 sets it apart from the 4-wide
    // picture in "a".
    root.addPng("b/pic.png", 6, 6, Color4B(0, 0, 255, 255));
    FileUtils& files = FileUtils::getInstance();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Each change makes b/pic.png the match for "pic.png": the first two through the search paths,
    // the third by making "b" the root itself.
    const Change changes[] = {
        {"search paths set", [&] { files.setSearchPaths({"b"}); }},
        {"search path added in front", [&] { files.addSearchPath("b", true); }},
        {"resource root moved", [&] { files.setResourceRoot(root.path() + "b"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The previous pass left its own root, paths and cached pictures behind and deleted
        // a/pic.png, so all of them are set up again.
        files.setResourceRoot(root.path());
        files.setSearchPaths({"a"});
        cache()->removeAllTextures();
        const std::string first = root.addPng("a/pic.png", 4, 4, Color4B(255, 0, 0, 255));
        Texture2D* red = cache()->addImage("pic.png");
        ASSERT_NE(red, nullptr);
        ASSERT_EQ(red->getPixelsWide(), 4);
        EXPECT_EQ(cache()->addImage(first), red) << "the name and its full path are one picture";
        // With the file gone, the next lookup can only succeed from memory.
        ASSERT_EQ(::unlink(first.c_str()), 0);
        EXPECT_EQ(cache()->addImage("pic.png"), red) << "the lookup went to the disk";

        change.apply();
        Texture2D* blue = cache()->addImage("pic.png");
        ASSERT_NE(blue, nullptr);
        EXPECT_EQ(blue->getPixelsWide(), 6) << "the old lookup was kept";
    }
}
