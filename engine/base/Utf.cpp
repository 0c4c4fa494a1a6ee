#include "engine/base/Utf.h"

namespace engine {
namespace {
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kHighSurrogateLast = 0xDBFF;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < kFirstSupplementary) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= kFirstSupplementary;
        out.push_back(static_cast<char16_t>(kSurrogateFirst + (cp >> 10)));
        out.push_back(static_cast<char16_t>(kLowSurrogateFirst + (cp & 0x3FF)));
    }
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < kFirstSupplementary) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::u16string Utf::utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (c < 0x80) { length = 1; cp = c; }
        else if ((c & 0xE0) == 0xC0) { length = 2; cp = c & 0x1F; minimum = 0x80; }
        else if ((c & 0xF0) == 0xE0) { length = 3; cp = c & 0x0F; minimum = 0x800; }
        else if ((c & 0xF8) == 0xF0) { length = 4; cp = c & 0x07; minimum = kFirstSupplementary; }
        bool ok = length > 0 && i + length <= n;
        for (size_t k = 1; ok && k < length; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(cc)) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok && (cp < minimum || cp > kMaxCodePoint || (cp >= kSurrogateFirst && cp <= kSurrogateLast)))
            ok = false;
        if (ok) {
            appendUtf16(out, cp);
            i += length;
        } else {
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
        }
    }
    return out;
}

std::string Utf::utf16ToUtf8(const char16_t* units, size_t count) {
    std::string out;
    if (!units) return out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const char32_t u = units[i];
        if (u >= kSurrogateFirst && u <= kHighSurrogateLast && i + 1 < count &&
            units[i + 1] >= kLowSurrogateFirst && units[i + 1] <= kSurrogateLast) {
            const char32_t low = units[++i];
            appendUtf8(out, kFirstSupplementary + ((u - kSurrogateFirst) << 10) + (low - kLowSurrogateFirst));
        } else if (u >= kSurrogateFirst && u <= kSurrogateLast) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace engine
