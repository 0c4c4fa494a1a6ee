/*
 * Drives Image's loading, saving and header reading against real files in a temporary folder.
 * Pictures come from Image's own saveToFile, from writeSpec, which calls libpng directly to get
 * layouts such as palettes or interlacing, or from good bytes that were cut or patched. Decoded
 * results are compared as four bytes per pixel, red first, row after row, with colour not
 * multiplied by alpha. The fixture starts each test with an empty log, which the failure tests
 * rely on when they look for messages.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace {

using engine::Image;
using engine::Log;

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder.emplace("image-test");
        dir = folder->path();
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override {
        folder.reset();
        Log::setEcho(true);
    }
    std::string path(const std::string& name) const { return dir + name; }
    // Held in an optional so the folder is created in SetUp and destroyed in TearDown, not with
    // the fixture object. dir is a separate string, so path() is plain concatenation.
    std::optional<TempDir> folder;
    std::string dir;  // ends with a slash
};

// A file that cannot be opened gives an empty vector, not a failure. Callers that slice the result
// at fixed offsets therefore assert first that the file was saved.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Opening truncates, so one name can be reused for case after case, and an empty vector leaves an
// empty file.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A PNG written straight with libpng in a given layout; rows hold samples as libpng wants them.
struct PngSpec {
    // The test cases fill this struct by position, so the order of the members matters.
    int width, height, colorType, bitDepth;
    // One entry per row, height entries in all: libpng reads that many row pointers whatever the
    // length of this vector.
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette = {};
    // May be shorter than the palette: entries past its end are opaque.
    std::vector<uint8_t> paletteAlpha = {};
    // Says that key is to be written, for RGB pictures too: gray uses key.gray, RGB uses key.red,
    // key.green and key.blue.
    bool grayKey = false;
    png_color_16 key{};
    bool interlaced = false;
};

// Returns void because the ASSERT macros leave the function with a plain return. A failed one ends
// only this helper, and the calling test goes on to try to load the file.
void writeSpec(const std::string& path, const PngSpec& spec) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here with a nonzero value, which fails the assertion.
    // The jump target has to be set before the calls below that can raise an error.
    ASSERT_EQ(setjmp(png_jmpbuf(png)), 0);
    png_init_io(png, file);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
    if (!spec.paletteAlpha.empty())
        png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()), nullptr);
    if (spec.grayKey) png_set_tRNS(png, info, nullptr, 0, &spec.key);
    // Writes out the header, palette and transparency set so far, so the png_set calls must come
    // before it.
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (const auto& r : spec.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    // Takes whole rows even for an interlaced picture; libpng splits them into passes itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// Packs small samples (1, 2 or 4 bits) most significant first, as PNG stores them.
std::vector<uint8_t> packBits(const std::vector<int>& samples, int bits) {
    // Rounds up to whole bytes: four 1-bit samples take (4 + 7) / 8 = 1 byte, with the unused low
    // bits left zero.
    std::vector<uint8_t> out((samples.size() * bits + 7) / 8, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t bit = i * bits;
        // Samples {0, 1, 2, 3} at 2 bits are shifted by 6, 4, 2 and 0, giving 0x1B. A sample never
        // crosses a byte boundary because 1, 2 and 4 all divide 8.
        out[bit / 8] |= static_cast<uint8_t>(samples[i] << (8 - bits - bit % 8));
    }
    return out;
}

// PNG stores 16-bit samples high byte first. Callers pass v * 257, which puts v in both bytes (7 *
// 257 = 0x0707), so the 8-bit result is v whether the decoder drops the low byte or rounds.
std::vector<uint8_t> be16(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) {
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    return out;
}

void expectPixels(const Image& image, const std::vector<std::vector<uint8_t>>& expected) {
    // Guards the loop below, which indexes the image's data by the expected count.
    ASSERT_EQ(static_cast<size_t>(image.getWidth() * image.getHeight()), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const uint8_t* p = &image.getData()[i * 4];
        EXPECT_EQ(std::vector<uint8_t>(p, p + 4), expected[i]) << "pixel " << i;
    }
}

TEST_F(ImageFiles, SavedPictureReadsBackPixelForPixelWithAlpha) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 7 * 5; ++i) {
        // Alpha runs through many values, starting at 0 while green is 255. That pixel comes back
        // intact only if colour under zero alpha is kept, so a trip through premultiplied form
        // would show.
        rgba.insert(rgba.end(), {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i),
                                 static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i * 37 % 256)});
    }
    Image out;
    ASSERT_TRUE(out.initWithPixels(7, 5, rgba));
    ASSERT_TRUE(out.saveToFile(path("round trip.png")));
    Image in;
    ASSERT_TRUE(in.initWithFile(path("round trip.png")));
    EXPECT_EQ(in.getWidth(), 7);
    EXPECT_EQ(in.getHeight(), 5);
    EXPECT_EQ(in.getData(), rgba);

    Image fromMemory;
    const auto bytes = readBytes(path("round trip.png"));
    ASSERT_TRUE(fromMemory.initWithData(bytes.data(), bytes.size()));
    EXPECT_EQ(fromMemory.getData(), rgba);
}

// An opaque picture (a screen) is written without its alpha byte and still reads back exactly,
// from one pixel to a picture far wider than the encoder's buffers.
TEST_F(ImageFiles, OpaquePicturesReadBackPixelForPixel) {
    for (const auto& size : {std::pair<int, int>{1, 1}, {640, 96}, {5000, 3}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        std::vector<uint8_t> rgba;
        uint32_t state = 99;
        for (int i = 0; i < size.first * size.second; ++i) {
            // A fixed seed and wrapping unsigned arithmetic give the same noise on every run. The
            // top byte is used because the low bits of such a generator repeat quickly.
            state = state * 1103515245u + 12345u;
            const uint8_t flat = static_cast<uint8_t>(i / 97);  // runs of one colour, as screens have
            // Red holds still for 97 pixels at a time, green is noise and blue climbs by one per
            // pixel, so each picture mixes data that compresses well with data that does not.
            rgba.insert(rgba.end(), {flat, static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(i), 255});
        }
        Image out;
        ASSERT_TRUE(out.initWithPixels(size.first, size.second, rgba));
        ASSERT_TRUE(out.saveToFile(path("opaque.png")));
        Image in;
        ASSERT_TRUE(in.initWithFile(path("opaque.png")));
        EXPECT_EQ(in.getWidth(), size.first);
        EXPECT_EQ(in.getData(), rgba);
    }
}

// The fuzzer's seeds are whole pictures of each kind it starts from; each decodes, its first bytes
// choosing the decoder whatever its name.
TEST_F(ImageFiles, EveryPictureFuzzSeedDecodes) {
    const std::string folder = std::string(GAME_SOURCE_DIR) + "/tests/fuzz/picture_corpus";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        Image image;
        EXPECT_TRUE(image.initWithFile(entry.path().string()));
        EXPECT_FALSE(image.isEmpty());
        ++seeds;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(seeds, 0);
}

TEST_F(ImageFiles, EveryColourTypeAndDepthBecomesRgba8) {
    const std::vector<png_color> palette{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};
    using Rgba = std::vector<uint8_t>;
    struct Case {
        const char* name;
        PngSpec spec;
        std::vector<Rgba> expected;
    };
    // Gray levels below 8 bits must be stretched to the full range: at 2 bits, level 1 of 3
    // becomes 255 / 3 = 85.
    std::vector<Case> cases = {
        {"gray 1",
         {4, 1, PNG_COLOR_TYPE_GRAY, 1, {packBits({0, 1, 1, 0}, 1)}},
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"gray 2",
         {4, 1, PNG_COLOR_TYPE_GRAY, 2, {packBits({0, 1, 2, 3}, 2)}},
         {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}},
        {"gray 4", {2, 1, PNG_COLOR_TYPE_GRAY, 4, {packBits({0, 15}, 4)}}, {{0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"gray 8", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {{7, 200}}}, {{7, 7, 7, 255}, {200, 200, 200, 255}}},
        {"gray 16", {2, 1, PNG_COLOR_TYPE_GRAY, 16, {be16({7 * 257, 200 * 257})}}, {{7, 7, 7, 255}, {200, 200, 200, 255}}},
        {"gray alpha 8", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{90, 128}}}, {{90, 90, 90, 128}}},
        {"gray alpha 16", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {be16({90 * 257, 128 * 257})}}, {{90, 90, 90, 128}}},
        {"rgb 8", {1, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3}}}, {{1, 2, 3, 255}}},
        {"rgb 16", {1, 1, PNG_COLOR_TYPE_RGB, 16, {be16({1 * 257, 2 * 257, 250 * 257})}}, {{1, 2, 250, 255}}},
        {"rgba 8", {1, 1, PNG_COLOR_TYPE_RGBA, 8, {{1, 2, 3, 4}}}, {{1, 2, 3, 4}}},
        {"rgba 16", {1, 1, PNG_COLOR_TYPE_RGBA, 16, {be16({1 * 257, 2 * 257, 3 * 257, 60 * 257})}}, {{1, 2, 3, 60}}},
        {"palette 2",
         {4, 1, PNG_COLOR_TYPE_PALETTE, 2, {packBits({0, 1, 2, 3}, 2)}, palette},
         {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {10, 20, 30, 255}}},
        {"palette 8", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {{3, 0}}, palette}, {{10, 20, 30, 255}, {255, 0, 0, 255}}},
    };
    Case paletteAlpha{"palette with transparency",
                      {3, 1, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1, 2}}, palette, {0, 128}},
                      {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}}};
    cases.push_back(paletteAlpha);
    Case grayKey{"gray with a transparent level",
                 {2, 1, PNG_COLOR_TYPE_GRAY, 8, {{50, 60}}},
                 {{50, 50, 50, 0}, {60, 60, 60, 255}}};
    // Only an exact match with the key turns transparent: level 50 gets alpha 0 while 60 stays
    // opaque, and both keep their colour.
    grayKey.spec.grayKey = true;
    grayKey.spec.key.gray = 50;
    cases.push_back(grayKey);
    Case rgbKey{"rgb with a transparent colour",
                {2, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}}},
                {{1, 2, 3, 255}, {4, 5, 6, 0}}};
    rgbKey.spec.grayKey = true;
    rgbKey.spec.key.red = 4;
    rgbKey.spec.key.green = 5;
    rgbKey.spec.key.blue = 6;
    cases.push_back(rgbKey);
    Case interlaced{"interlaced", {3, 3, PNG_COLOR_TYPE_GRAY, 8, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {}};
    interlaced.spec.interlaced = true;
    // Expected values are in plain row order, so a decoder that left the pixels in pass order
    // would fail.
    for (uint8_t g = 1; g <= 9; ++g) interlaced.expected.push_back({g, g, g, 255});
    cases.push_back(interlaced);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(std::string(c.name) + ".png");
        writeSpec(file, c.spec);
        Image image;
        ASSERT_TRUE(image.initWithFile(file));
        expectPixels(image, c.expected);
    }
}

// Rewrites the header's size fields and its checksum, so only the dimensions are wrong.
std::vector<uint8_t> withDimensions(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    const size_t ihdrData = 16;  // signature, chunk length, chunk type
    for (int i = 0; i < 4; ++i) {
        // Most significant byte first: a width of 1 << 30 is stored as 0x40, 0, 0, 0.
        png[ihdrData + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[ihdrData + 4 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum covers the 4-byte chunk type at offset 12 and the 13 data bytes, and is stored
    // right after them at offset 29. With a stale one the file could be refused for its checksum
    // instead of its size.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, &png[12], 4 + 13));
    for (int i = 0; i < 4; ++i) png[ihdrData + 13 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST_F(ImageFiles, BadInputFailsWithOneLogLine) {
    Image good;
    ASSERT_TRUE(good.initWithPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 77)));
    ASSERT_TRUE(good.saveToFile(path("good.png")));
    const auto bytes = readBytes(path("good.png"));

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    // The first 8 bytes are the PNG signature, and the last 12 are the end chunk: length, type and
    // checksum with no data. The two absurd sizes expect different messages: a width of 1 << 30
    // counts as unreadable, while 16000 by 16000, or 256 million pixels, is too large.
    const std::vector<Case> cases = {
        {"empty", {}, "not a PNG"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG"},
        {"signature only", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8), "cannot read"},
        {"cut in the pixels", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2), "cannot read"},
        {"cut before the end chunk", std::vector<uint8_t>(bytes.begin(), bytes.end() - 12), "cannot read"},
        {"absurd width", withDimensions(bytes, 1u << 30, 16), "cannot read"},
        {"absurd area", withDimensions(bytes, 16000, 16000), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        writeBytes(path("bad.png"), c.bytes);
        Image image;
        EXPECT_FALSE(image.initWithFile(path("bad.png")));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(Log::lines().size(), 1u);
        EXPECT_TRUE(Log::contains(c.logged));
        // Cleared again so that the count below belongs to the in-memory load alone.
        Log::clear();
        // For the empty case the size is 0 and the pointer may be null, which must also end in a
        // refusal with one log line.
        EXPECT_FALSE(image.initWithData(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(Log::lines().size(), 1u);
    }
    Log::clear();
    Image missing;
    EXPECT_FALSE(missing.initWithFile(path("nowhere.png")));
    EXPECT_TRUE(Log::contains("nowhere.png"));
}

TEST_F(ImageFiles, WriteIntoAMissingOrBlockedFolderFails) {
    Image image;
    ASSERT_TRUE(image.initWithPixels(2, 2, std::vector<uint8_t>(16, 200)));
    writeBytes(path("a file"), {1, 2, 3});
    // The first target's parent does not exist; the second's is a regular file, so nothing can be
    // created beneath it.
    for (const std::string& target : {path("no such folder/x.png"), path("a file/x.png")}) {
        SCOPED_TRACE(target);
        Log::clear();
        EXPECT_FALSE(image.saveToFile(target));
        EXPECT_TRUE(Log::contains("cannot write"));
    }
}

TEST_F(ImageFiles, FailedWriteNeverLeavesTheOldPictureInPlace) {
    Image old;
    ASSERT_TRUE(old.initWithPixels(1, 1, {1, 2, 3, 4}));
    ASSERT_TRUE(old.saveToFile(path("screen.png")));

    // Noise compresses badly, so the new picture is far larger than the file size limit below.
    std::vector<uint8_t> noise(128 * 128 * 4);
    uint32_t state = 12345;
    // All four channels are noise, so about 64 KB has to be stored against a limit of 4096 bytes.
    for (uint8_t& b : noise) b = static_cast<uint8_t>((state = state * 1103515245u + 12345u) >> 24);
    Image large;
    ASSERT_TRUE(large.initWithPixels(128, 128, noise));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
    // the write fail with an error that saveToFile can report, so this must come before the limit
    // is lowered.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops. The hard limit stays as it was, so an unprivileged process can
    // raise the soft one again.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit and the signal handler are restored, since
    // both apply to the whole process, including any file the test output goes to.
    const bool written = large.saveToFile(path("screen.png"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_TRUE(Log::contains("cannot write"));
    EXPECT_NE(access(path("screen.png").c_str(), F_OK), 0) << "the old picture would pass for the new one";
    // No temporary file is left behind either.
    const std::string listing = "ls -A '" + dir + "' | grep -q .";
    // grep succeeds if ls prints any name, hidden ones included, so a nonzero status means the
    // folder is empty.
    EXPECT_NE(std::system(listing.c_str()), 0);
}

}  // namespace

namespace {

// The declared size comes from the header alone; anything that is not a regular PNG file is
// refused without reading it through (a device that never ends included).
TEST_F(ImageFiles, PngSizeIsReadFromTheHeaderOnly) {
    Image picture;
    ASSERT_TRUE(picture.initWithPixels(7, 3, std::vector<uint8_t>(7 * 3 * 4, 200)));
    ASSERT_TRUE(picture.saveToFile(path("seven.png")));
    const std::vector<uint8_t> whole = readBytes(path("seven.png"));
    // The signature, chunk length and chunk type take 16 bytes, then width and height 4 each, so
    // 24 bytes are the least that hold both. The cut file below stops at 20, after the width.
    writeBytes(path("header.png"), std::vector<uint8_t>(whole.begin(), whole.begin() + 24));
    writeBytes(path("cut.png"), std::vector<uint8_t>(whole.begin(), whole.begin() + 20));
    std::vector<uint8_t> huge(whole.begin(), whole.begin() + 24);
    // The width becomes 0x7F000007, still positive as a signed 32-bit number, so a check for
    // negative sizes alone would let it through.
    huge[16] = 0x7F;  // a width of about two thousand million
    writeBytes(path("huge.png"), huge);
    // Longer than the 24 bytes needed, so it has to be refused for its content and not its length.
    writeBytes(path("text.png"), std::vector<uint8_t>(32, 'x'));
    struct Case {
        const char* what;
        std::string file;
        bool ok;
    };
    const Case cases[] = {
        {"whole file", path("seven.png"), true}, {"header only", path("header.png"), true},
        {"cut short", path("cut.png"), false},   {"absurd width", path("huge.png"), false},
        {"not a PNG", path("text.png"), false},  {"a folder", dir, false},
        {"missing", path("none.png"), false},    {"a device", "/dev/zero", false},
    };
    for (const Case& k : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(Image::readPngSize(k.file, &w, &h), k.ok) << k.what;
        if (k.ok) {
            EXPECT_EQ(w, 7) << k.what;
            EXPECT_EQ(h, 3) << k.what;
        }
    }
}

}  // namespace
