// A picture in memory: straight (not premultiplied) RGBA8, rows top-down; PNG or JPEG in, PNG out.
//
//   Image::initWithFile(path)          read a PNG (any colour type and bit depth) or a JPEG
//                                      (baseline or progressive, colour or grey), told apart by
//                                      their first bytes, never by the name
//   Image::initWithData(bytes, size)   the same from memory
//   Image::initWithPixels(w, h, rgba)  adopt pixels made elsewhere
//   Image::readPngSize(path, w, h)     the size a PNG declares, without decoding it
//   Image::saveToFile(path)            write a PNG (with alpha unless every pixel is opaque),
//                                      through a temporary file
//   Image::savePixelsToFile(w, h, rgba, path)   the same from pixels held elsewhere
//   Image::encodePng(w, h, rgba, out, error)    the PNG bytes into `out` (its memory is reused)
//   getWidth / getHeight / getData     the pixels, 4 bytes each
//
// Failures (missing file, neither PNG nor JPEG, corrupt, truncated, CMYK JPEG, absurd
// dimensions, unwritable folder) return false with one log line and leave the image empty;
// nothing throws or crashes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    // Larger pictures are refused before any pixel memory is taken.
    static constexpr uint32_t kMaxDimension = 16384;
    static constexpr uint64_t kMaxPixels = 32ull * 1024 * 1024;
    static constexpr int kBytesPerPixel = 4;

    bool initWithFile(const std::string& path);
    bool initWithData(const uint8_t* data, size_t size);
    bool initWithPixels(int width, int height, std::vector<uint8_t> rgba);
    // The size a PNG file declares, read from its first bytes only (nothing is decoded); false
    // for anything but a regular file that starts as a PNG with sizes inside the limits.
    static bool readPngSize(const std::string& path, int* width, int* height);

    // Writes to a temporary file beside the target, then renames it over the target. On failure
    // the target is removed as well, so a stale picture is never taken for the new one.
    bool saveToFile(const std::string& path) const;
    // Safe from any thread: each thread keeps its own encoding buffer.
    static bool savePixelsToFile(int width, int height, const uint8_t* rgba, const std::string& path);
    // Filter "up" at a fast compression level: pictures are written for speed, not size.
    static bool encodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>* out, std::string* error);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _width == 0 || _height == 0; }
    const std::vector<uint8_t>& getData() const { return _pixels; }
    std::vector<uint8_t>& getData() { return _pixels; }
    // The 4 bytes of one pixel (x to the right, y down from the top row).
    const uint8_t* pixelAt(int x, int y) const {
        return &_pixels[(static_cast<size_t>(y) * _width + x) * kBytesPerPixel];
    }

private:
    bool decode(const uint8_t* data, size_t size, const std::string& what);
    bool decodePng(const uint8_t* data, size_t size, const std::string& what);
    bool decodeJpeg(const uint8_t* data, size_t size, const std::string& what);
    void clear();

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
