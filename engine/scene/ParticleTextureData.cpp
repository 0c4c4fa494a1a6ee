/*
 * Turns an embedded picture's text into a texture in stages, each feeding the next: base64 to
 * bytes, bytes through zlib, inflated bytes through the image decoder. Data that does not inflate
 * or decode ends in a log line and null.
 */
#include "engine/scene/ParticleTextureData.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr int kBitsPerSextet = 6;
constexpr int kBitsPerByte = 8;
// Window bits that let zlib accept either a gzip or a zlib header.
constexpr int kAutoDetectHeader = 15 + 32;
constexpr size_t kInflateChunk = 64 * 1024;
// Far beyond any picture a particle uses; stops a hostile stream from taking all memory.
constexpr size_t kMaxInflated = 64u * 1024 * 1024;

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Gathers six bits per character and emits a byte once eight are pending. For "TWFu", T (19) and W
// (22) make 1238 with 12 bits held; shifting right by 4 gives 77, 'M', and 4 bits wait for the
// next character. Bits left over at the end are dropped.
std::vector<uint8_t> fromBase64(const std::string& text) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = sextet(c);
        if (v < 0) continue;  // whitespace, padding
        bits = (bits << kBitsPerSextet) | static_cast<uint32_t>(v);
        count += kBitsPerSextet;
        if (count >= kBitsPerByte) {
            count -= kBitsPerByte;
            out.push_back(static_cast<uint8_t>((bits >> count) & 0xFF));
        }
    }
    return out;
}

bool inflateAll(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    z_stream z{};
    if (inflateInit2(&z, kAutoDetectHeader) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    // A truncated stream also ends the loop: once the input is used up, zlib can make no progress
    // and returns an error instead of Z_OK.
    while (rc == Z_OK && out.size() < kMaxInflated) {
        const size_t at = out.size();
        out.resize(at + kInflateChunk);
        z.next_out = out.data() + at;
        z.avail_out = static_cast<uInt>(kInflateChunk);
        rc = inflate(&z, Z_NO_FLUSH);
        // Trims the chunk to what zlib really produced, so the next round appends without a gap.
        out.resize(at + kInflateChunk - z.avail_out);
    }
    inflateEnd(&z);
    // Stopping at the size limit leaves rc at Z_OK, so an oversized stream fails just as a corrupt
    // one does.
    return rc == Z_STREAM_END;
}
}  // namespace

Texture2D* decodeParticleTextureData(const std::string& base64, const std::string& name) {
    const std::vector<uint8_t> packed = fromBase64(base64);
    std::vector<uint8_t> png;
    if (packed.empty() || !inflateAll(packed, png)) {
        logError("particles: the picture inside '%s' is not a compressed stream", name.c_str());
        return nullptr;
    }
    Image image;
    if (!image.initWithData(png.data(), png.size())) {
        logError("particles: the picture inside '%s' cannot be decoded", name.c_str());
        return nullptr;
    }
    return Texture2D::createWithImage(image, name);
}

}  // namespace engine
