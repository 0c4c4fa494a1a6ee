/*
 * Decodes PNG and JPEG bytes into RGBA rows and encodes RGBA rows as PNG. Loading goes through
 * decode(), which picks a decoder by signature; the decoder sets up the library structs and
 * buffers, hands them to a helper that calls setjmp, frees the structs on success and failure
 * alike, and moves the pixels into the image only after success. Library errors reach the helper
 * by long jump, with their text left in a failure struct. Saving encodes into memory first, then
 * writes a temporary file and renames it.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

// jpeglib.h needs FILE declared before it.
#include <jpeglib.h>

#include "engine/base/Log.h"

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo is needed: it decodes straight to RGBA"
#endif

namespace engine {
namespace {

constexpr size_t kSignatureBytes = 8;
constexpr size_t kMessageBytes = 256;

// Reached through libpng's error pointer. The default text is what gets logged if a failure leaves
// no message of its own.
struct PngFailure {
    char message[kMessageBytes] = "unknown failure";
};

// A read cursor over borrowed bytes, which must outlive the decode. position never passes size.
struct MemorySource {
    const uint8_t* data;
    size_t size;
    size_t position;
};

void onPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    // The text is copied before the jump, because the message may sit in a stack frame that the
    // jump discards. libpng requires that this handler does not return.
    std::snprintf(failure->message, kMessageBytes, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are about benign oddities (unknown chunks, bad gamma) and the picture still reads.
void onPngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    // Subtracting cannot wrap, since position <= size, whereas position + count could. With size
    // 100, position 96 and count 8, only 4 bytes are left and the read fails.
    if (source->size - source->position < count) png_error(png, "truncated data");
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

// Everything that can long-jump happens in here, and nothing in here owns a C++ object, so the
// jump skips no destructor. The buffers belong to the caller.
bool readPixels(png_structp png, png_infop info, std::vector<uint8_t>* pixels, std::vector<png_bytep>* rows,
                png_uint_32* outWidth, png_uint_32* outHeight, PngFailure* failure) {
    // Returns 0 when armed and 1 when onPngError jumps back. Locals set since then may be stale
    // after a jump, so this path reads none of them.
    if (setjmp(png_jmpbuf(png))) return false;
    // Must precede png_read_info, which then refuses a longer side through the error handler.
    png_set_user_limits(png, Image::kMaxDimension, Image::kMaxDimension);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // The side limits alone are not enough: 16384x16384 passes them but has 268435456 pixels,
    // eight times kMaxPixels. The product is taken in 64 bits.
    if (static_cast<uint64_t>(width) * height > Image::kMaxPixels) {
        std::snprintf(failure->message, kMessageBytes, "dimensions %ux%u too large", width, height);
        return false;
    }
    // The layout is noted as stored in the file, before the transforms below are requested and
    // change it.
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool hasTransparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // Every layout becomes 8-bit RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparencyChunk) png_set_tRNS_to_alpha(png);
    // Scales with rounding instead of dropping the low byte: 0x00FF becomes 1, not 0.
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque alpha is added only when the file supplies none. An RGB picture gets 0xFF as its
    // fourth byte, while a palette with a tRNS chunk already gets its alpha from that chunk.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTransparencyChunk) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the requested transforms to info, so the row size queried next is that of the output
    // rows.
    png_read_update_info(png, info);

    const size_t rowBytes = static_cast<size_t>(width) * Image::kBytesPerPixel;
    // libpng writes this many bytes through each row pointer, so any other size would miss or
    // overrun the rows laid out below.
    if (png_get_rowbytes(png, info) != rowBytes) {
        std::snprintf(failure->message, kMessageBytes, "unexpected row layout");
        return false;
    }
    pixels->assign(rowBytes * height, 0);
    rows->resize(height);
    // The row pointers aim into pixels, which must not be resized from here until the read ends.
    // At width 3 a row takes 12 bytes, so row 2 starts at byte 24.
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = pixels->data() + y * rowBytes;
    png_read_image(png, rows->data());
    // Reads on to the end chunk, so a file cut off just after its pixel data still fails as
    // truncated.
    png_read_end(png, nullptr);
    *outWidth = width;
    *outHeight = height;
    return true;
}

// --- JPEG

constexpr uint8_t kJpegSignature[3] = {0xFF, 0xD8, 0xFF};
// A progressive picture is refined scan by scan; real ones have about ten. A file of thousands
// of tiny scans would take minutes to decode.
constexpr int kMaxJpegScans = 256;

// Joins libjpeg's error manager with the jump target and the text to log. The jump must be armed
// before the first library call that can fail.
struct JpegFailure {
    jpeg_error_mgr manager;  // first: libjpeg hands this struct back through its err pointer
    std::jmp_buf jump;
    char message[kMessageBytes];
};

// Whoever calls this fills in the message first; the caller of readJpegPixels logs it.
[[noreturn]] void jumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1); }

// libjpeg's own handler would end the process.
[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    // format_message expects a buffer of this size. A plain array has no destructor for the jump
    // to skip.
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    std::snprintf(failure->message, kMessageBytes, "%s", text);
    jumpOut(info);
}

// Warnings (level -1) are corrupt or missing data that libjpeg would paint over in grey and
// carry on: such a picture is refused like any other bad one. Trace messages are dropped.
void onJpegMessage(j_common_ptr info, int level) {
    if (level < 0) onJpegError(info);
}

// The library's default prints to stderr; here errors travel in JpegFailure::message instead.
void onJpegOutput(j_common_ptr) {}

// libjpeg calls this repeatedly while it decodes, which makes it the place to stop a long run of
// scans. Scans count from 1, so scan 257 is the first one refused.
void onJpegProgress(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->input_scan_number > kMaxJpegScans) {
        std::snprintf(reinterpret_cast<JpegFailure*>(info->err)->message, kMessageBytes, "more than %d scans",
                      kMaxJpegScans);
        jumpOut(info);
    }
}

// As readPixels for PNG: everything that can long-jump happens in here, and nothing in here
// owns a C++ object. The decoder is zeroed by the caller, so destroying it is always safe.
bool readJpegPixels(jpeg_decompress_struct* decoder, JpegFailure* failure, jpeg_progress_mgr* progress,
                    const uint8_t* data, size_t size, std::vector<uint8_t>* pixels, unsigned* outWidth,
                    unsigned* outHeight) {
    // Armed before the decoder is created, because creation itself can report an error.
    if (setjmp(failure->jump)) return false;
    jpeg_create_decompress(decoder);
    progress->progress_monitor = onJpegProgress;
    // Attached after jpeg_create_decompress, which zeroes the struct apart from a few fields such
    // as err; set earlier, the scan limit would be lost.
    decoder->progress = progress;
    // The bytes are borrowed, not copied, and must stay valid until decoding ends.
    jpeg_mem_src(decoder, data, static_cast<unsigned long>(size));
    jpeg_read_header(decoder, TRUE);
    const unsigned width = decoder->image_width, height = decoder->image_height;
    // Checked before jpeg_start_decompress, where a progressive picture would make libjpeg
    // allocate storage for the whole image.
    if (width == 0 || height == 0 || width > Image::kMaxDimension || height > Image::kMaxDimension ||
        static_cast<uint64_t>(width) * height > Image::kMaxPixels) {
        std::snprintf(failure->message, kMessageBytes, "dimensions %ux%u too large", width, height);
        return false;
    }
    // CMYK and YCCK end up in the default case, as libjpeg has no conversion from them to RGBA.
    switch (decoder->jpeg_color_space) {
        case JCS_GRAYSCALE:
        case JCS_RGB:
        case JCS_YCbCr: break;
        default:
            std::snprintf(failure->message, kMessageBytes, "colour space %d is neither colour nor grey",
                          static_cast<int>(decoder->jpeg_color_space));
            return false;
    }
    // Has to stand between the header, which sets a default output space, and the start of
    // decompression, which fixes it.
    decoder->out_color_space = JCS_EXT_RGBA;  // alpha comes out opaque
    jpeg_start_decompress(decoder);
    if (decoder->output_width != width || decoder->output_height != height || decoder->output_components != 4) {
        std::snprintf(failure->message, kMessageBytes, "unexpected output layout");
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * Image::kBytesPerPixel;
    pixels->resize(rowBytes * height);
    // jpeg_read_scanlines advances output_scanline, so it serves as both loop counter and row
    // index. At width 100, row 3 is written at byte 1200.
    while (decoder->output_scanline < height) {
        JSAMPROW row = pixels->data() + decoder->output_scanline * rowBytes;
        // Without this check, a call that delivers no row would leave output_scanline unchanged
        // and the loop would never end.
        if (jpeg_read_scanlines(decoder, &row, 1) != 1) {
            std::snprintf(failure->message, kMessageBytes, "no more rows at %u", decoder->output_scanline);
            return false;
        }
    }
    // Reads on to the end marker. If the data stops before it, libjpeg warns, and onJpegMessage
    // turns that warning into a failure.
    jpeg_finish_decompress(decoder);
    *outWidth = width;
    *outHeight = height;
    return true;
}

// --- PNG out

// Filter "up" and a fast zlib level: a screen of flat colours and gradients encodes about six
// times faster than with libpng's defaults, into a file about twice the size.
constexpr int kPngWriteLevel = 2;

// Borrows the caller's vector, which must outlive the write struct.
struct PngSink {
    std::vector<uint8_t>* out;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    bool full = false;
    // A C++ exception must not travel through libpng's C frames, so it is caught here and reported
    // as a libpng error.
    try {
        sink->out->insert(sink->out->end(), data, data + count);
    } catch (const std::bad_alloc&) {
        full = true;
    }
    // Raised outside the catch block, because jumping out of a handler would skip the end of the
    // exception.
    if (full) png_error(png, "out of memory");
}

// The bytes are already in the vector, so there is nothing to flush. Passing null instead would
// make libpng fall back on its own flush, which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

// Stops at the first pixel that is not fully opaque, so the whole picture is scanned only when it
// can drop its alpha.
bool everyPixelOpaque(const uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[i * Image::kBytesPerPixel + 3] != 0xFF) return false;
    return true;
}

bool writePngRows(png_structp png, png_infop info, int width, int height, const uint8_t* rgba, bool opaque) {
    // As in readPixels, the jump lands here, and this function owns no C++ object.
    if (setjmp(png_jmpbuf(png))) return false;
    // A screen is opaque: without the alpha byte there is a quarter less to filter and compress.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, kPngWriteLevel);
    // Compressed data leaves in pieces of up to 64 KiB, which keeps calls to writeToMemory few.
    png_set_compression_buffer_size(png, 1 << 16);
    png_write_info(png, info);
    // Must follow png_write_info, which resets the input channel count. An opaque row 1080 pixels
    // wide comes in as 4320 bytes and is filtered as 3240.
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows keep their fourth byte
    const size_t stride = static_cast<size_t>(width) * Image::kBytesPerPixel;
    for (int y = 0; y < height; ++y) png_write_row(png, rgba + y * stride);
    png_write_end(png, nullptr);
    return true;
}

// Appends to bytes; after a read error they may hold part of the file, so the caller must check
// the result.
bool readWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = std::strerror(errno);
        return false;
    }
    uint8_t chunk[1 << 16];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->insert(bytes->end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) *error = "read error";
    return !failed;
}

// The process id separates processes and the atomic counter separates threads and successive
// saves. In process 4242, a.png gives a.png.tmp-4242-0 first, and the next save ends in -1.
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
    // fwrite may only have filled a buffer, so a full disk can first show up here or in fclose.
    // The test on ok keeps the first error from being overwritten.
    if (std::fflush(file) != 0 && ok) {
        ok = false;
        *error = std::strerror(errno);
    }
    // fclose comes first in the condition so that the file is closed even after an earlier
    // failure.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        *error = std::strerror(errno);
    }
    return ok;
}

}  // namespace

// Runs at the start of each init method, so one that fails leaves the image empty and not with its
// former picture.
void Image::clear() {
    _width = _height = 0;
    _pixels.clear();
}

bool Image::initWithFile(const std::string& path) {
    clear();
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readWholeFile(path, &bytes, &error)) {
        logError("picture: cannot open %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return decode(bytes.data(), bytes.size(), path);
}

bool Image::readPngSize(const std::string& path, int* width, int* height) {
    // Signature (8), IHDR length (4) and type (4), then width and height, big-endian.
    constexpr size_t kHeader = 24;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    struct stat info;
    // Tested before opening, since fopen on a named pipe could block until something writes to it.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    uint8_t header[kHeader];
    const bool complete = std::fread(header, 1, kHeader, file) == kHeader;
    std::fclose(file);
    if (!complete || std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    // Each byte is widened to unsigned before the shift, as a high byte of 0x80 or more would not
    // fit a signed int. Bytes 00 00 04 38 give 1080.
    auto word = [&](int at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
               uint32_t(header[at + 3]);
    };
    const uint32_t w = word(16), h = word(20);
    // Compared while still unsigned, so that a value above the int range is refused before the
    // casts.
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
    // Signs are tested before the unsigned casts, and sides before the product, which then stays
    // within 2^30 bytes. A 2x3 picture needs exactly 24 bytes.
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

// The size tests keep the signature checks inside the buffer. Null or empty data matches neither
// format and ends at the log line; what is used only for messages.
bool Image::decode(const uint8_t* data, size_t size, const std::string& what) {
    // The bytes say what the picture is; its name may say anything.
    if (data && size >= kSignatureBytes && png_sig_cmp(data, 0, kSignatureBytes) == 0)
        return decodePng(data, size, what);
    if (data && size >= sizeof kJpegSignature && std::memcmp(data, kJpegSignature, sizeof kJpegSignature) == 0)
        return decodeJpeg(data, size, what);
    logError("picture: %s is not a PNG or JPEG picture", what.c_str());
    return false;
}

bool Image::decodePng(const uint8_t* data, size_t size, const std::string& what) {
    PngFailure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers a failure of either allocation; the destroy call accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        logError("png: out of memory reading %s", what.c_str());
        return false;
    }
    // Starts at 0 because libpng reads the signature again itself; decode() only looked at it.
    MemorySource source{data, size, 0};
    png_set_read_fn(png, &source, readFromMemory);
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    const bool ok = readPixels(png, info, &pixels, &rows, &width, &height, &failure);
    // Runs on both outcomes. The error text stays readable afterwards because it lives in failure,
    // not in libpng's struct.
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

bool Image::decodeJpeg(const uint8_t* data, size_t size, const std::string& what) {
    jpeg_decompress_struct decoder;
    std::memset(&decoder, 0, sizeof decoder);
    JpegFailure failure;
    std::memset(&failure, 0, sizeof failure);
    std::snprintf(failure.message, kMessageBytes, "unknown failure");
    // jpeg_std_error fills in every handler, so the replacements must come after it, and err must
    // be set before the decoder is created.
    decoder.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onJpegError;
    failure.manager.emit_message = onJpegMessage;
    failure.manager.output_message = onJpegOutput;
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    std::vector<uint8_t> pixels;
    unsigned width = 0, height = 0;
    const bool ok = readJpegPixels(&decoder, &failure, &progress, data, size, &pixels, &width, &height);
    jpeg_destroy_decompress(&decoder);
    if (!ok) {
        logError("jpeg: cannot read %s: %s", what.c_str(), failure.message);
        return false;
    }
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    _pixels = std::move(pixels);
    return true;
}

bool Image::encodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>* out, std::string* error) {
    // Clearing keeps the capacity, which lets a reused buffer skip most of its growth.
    out->clear();
    if (width <= 0 || height <= 0 || !rgba) {
        *error = "empty picture";
        return false;
    }
    PngFailure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        *error = "out of memory";
        return false;
    }
    PngSink sink{out};
    png_set_write_fn(png, &sink, writeToMemory, flushNothing);
    const bool opaque = everyPixelOpaque(rgba, static_cast<size_t>(width) * height);
    const bool ok = writePngRows(png, info, width, height, rgba, opaque);
    png_destroy_write_struct(&png, &info);
    // On failure out may hold the start of a PNG, so its contents count only when this returns
    // true.
    if (!ok) *error = failure.message;
    return ok;
}

bool Image::savePixelsToFile(int width, int height, const uint8_t* rgba, const std::string& path) {
    // An empty temporary name means that no temporary file was made yet. It returns false so that
    // callers can return its result directly.
    auto fail = [&](const std::string& temporary, const std::string& why) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        ::unlink(path.c_str());
        logError("png: cannot write %s: %s", path.c_str(), why.c_str());
        return false;
    };
    // One encoding buffer for each thread that saves, kept from one picture to the next.
    thread_local std::vector<uint8_t> encoded;
    std::string error;
    if (!encodePng(width, height, rgba, &encoded, &error)) return fail("", error);

    const std::string temporary = temporaryPathFor(path);
    if (!writeWholeFile(temporary, encoded.data(), encoded.size(), &error)) return fail(temporary, error);
    // Renaming within one folder replaces the target in one step, so a reader finds the old file
    // or the complete new one. The errno text is taken before fail() makes calls that could change
    // it.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail(temporary, std::strerror(errno));
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    // An empty image passes null, which encodePng refuses; like other failures, that removes any
    // file already at path.
    return savePixelsToFile(_width, _height, isEmpty() ? nullptr : _pixels.data(), path);
}

}  // namespace engine
