#include "engine/render/Image.h"

#include <png.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t kSignatureBytes = 8;
constexpr size_t kMessageBytes = 256;

struct PngFailure {
    char message[kMessageBytes] = "unknown failure";
};

struct MemorySource {
    const uint8_t* data;
    size_t size;
    size_t position;
};

void onPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, kMessageBytes, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are about benign oddities (unknown chunks, bad gamma) and the picture still reads.
void onPngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (source->size - source->position < count) png_error(png, "truncated data");
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

// Everything that can long-jump happens in here, and nothing in here owns a C++ object, so the
// jump skips no destructor. The buffers belong to the caller.
bool readPixels(png_structp png, png_infop info, std::vector<uint8_t>* pixels, std::vector<png_bytep>* rows,
                png_uint_32* outWidth, png_uint_32* outHeight, PngFailure* failure) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, Image::kMaxDimension, Image::kMaxDimension);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (static_cast<uint64_t>(width) * height > Image::kMaxPixels) {
        std::snprintf(failure->message, kMessageBytes, "dimensions %ux%u too large", width, height);
        return false;
    }
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool hasTransparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // Every layout becomes 8-bit RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparencyChunk) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTransparencyChunk) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const size_t rowBytes = static_cast<size_t>(width) * Image::kBytesPerPixel;
    if (png_get_rowbytes(png, info) != rowBytes) {
        std::snprintf(failure->message, kMessageBytes, "unexpected row layout");
        return false;
    }
    pixels->assign(rowBytes * height, 0);
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = pixels->data() + y * rowBytes;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    *outWidth = width;
    *outHeight = height;
    return true;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = std::strerror(errno);
        return false;
    }
    uint8_t chunk[1 << 16];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->insert(bytes->end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) *error = "read error";
    return !failed;
}

std::string temporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool writeWholeFile(const std::string& path, const void* data, size_t size, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(data, 1, size, file) == size;
    if (!ok) *error = std::strerror(errno);
    if (std::fflush(file) != 0 && ok) {
        ok = false;
        *error = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        *error = std::strerror(errno);
    }
    return ok;
}

}  // namespace

void Image::clear() {
    _width = _height = 0;
    _pixels.clear();
}

bool Image::initWithFile(const std::string& path) {
    clear();
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readWholeFile(path, &bytes, &error)) {
        logError("png: cannot open %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return decode(bytes.data(), bytes.size(), path);
}

bool Image::readPngSize(const std::string& path, int* width, int* height) {
    // Signature (8), IHDR length (4) and type (4), then width and height, big-endian.
    constexpr size_t kHeader = 24;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    uint8_t header[kHeader];
    const bool complete = std::fread(header, 1, kHeader, file) == kHeader;
    std::fclose(file);
    if (!complete || std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    auto word = [&](int at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
               uint32_t(header[at + 3]);
    };
    const uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > kMaxDimension || h > kMaxDimension) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

bool Image::initWithData(const uint8_t* data, size_t size) {
    clear();
    return decode(data, size, "data in memory");
}

bool Image::initWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    clear();
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) > kMaxDimension ||
        static_cast<uint32_t>(height) > kMaxDimension ||
        rgba.size() != static_cast<size_t>(width) * height * kBytesPerPixel) {
        logError("image: %dx%d does not match %zu bytes of pixels", width, height, rgba.size());
        return false;
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    return true;
}

bool Image::decode(const uint8_t* data, size_t size, const std::string& what) {
    if (!data || size < kSignatureBytes || png_sig_cmp(data, 0, kSignatureBytes) != 0) {
        logError("png: %s is not a PNG picture", what.c_str());
        return false;
    }
    PngFailure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        logError("png: out of memory reading %s", what.c_str());
        return false;
    }
    MemorySource source{data, size, 0};
    png_set_read_fn(png, &source, readFromMemory);
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    const bool ok = readPixels(png, info, &pixels, &rows, &width, &height, &failure);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        logError("png: cannot read %s: %s", what.c_str(), failure.message);
        return false;
    }
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    _pixels = std::move(pixels);
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    auto fail = [&](const std::string& temporary, const std::string& why) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        ::unlink(path.c_str());
        logError("png: cannot write %s: %s", path.c_str(), why.c_str());
        return false;
    };
    if (isEmpty()) return fail("", "empty picture");

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = _width * kBytesPerPixel;
    // One pass into a buffer of the largest size the encoding can take: asking for the size
    // first would encode the whole picture twice.
    png_alloc_size_t encodedSize = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> encoded(encodedSize);
    if (!png_image_write_to_memory(&image, encoded.data(), &encodedSize, 0, _pixels.data(), stride, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        return fail("", why);
    }
    png_image_free(&image);

    const std::string temporary = temporaryPathFor(path);
    std::string error;
    if (!writeWholeFile(temporary, encoded.data(), encodedSize, &error)) return fail(temporary, error);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail(temporary, std::strerror(errno));
    return true;
}

}  // namespace engine
