// libFuzzer target: the same bytes through the picture decoders (PNG or JPEG, chosen by the
// bytes), then a round trip through the PNG writer for whatever decoded.
#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Image image;
    const bool decoded = image.initWithData(bytes, size);
    const size_t lines = engine::Log::lines().size();
    engine::Log::clear();
    // A refusal says why in exactly one line; a picture is whole and inside the limits.
    if (!decoded) {
        if (lines != 1 || !image.isEmpty()) __builtin_trap();
        return 0;
    }
    const uint64_t pixels = static_cast<uint64_t>(image.getWidth()) * image.getHeight();
    if (image.isEmpty() || pixels > engine::Image::kMaxPixels ||
        image.getData().size() != pixels * engine::Image::kBytesPerPixel)
        __builtin_trap();
    // Small pictures only: a round trip of a large one would time the fuzzer out.
    if (pixels <= 4096) {
        std::vector<uint8_t> png;
        std::string error;
        engine::Image back;
        if (!engine::Image::encodePng(image.getWidth(), image.getHeight(), image.getData().data(), &png, &error) ||
            !back.initWithData(png.data(), png.size()) || back.getData() != image.getData())
            __builtin_trap();
    }
    engine::Log::clear();
    return 0;
}
