// Text encoding between UTF-8 (the engine's strings) and UTF-16 (Java's).
//
//   utf8ToUtf16(text)    decodes UTF-8; every byte that does not start a well-formed sequence
//                        (stray continuation, overlong form, surrogate, above U+10FFFF, cut short)
//                        becomes one U+FFFD
//   utf16ToUtf8(units)   encodes UTF-16; surrogate pairs become 4-byte sequences, a lone
//                        surrogate becomes U+FFFD
//   utf8ToCodePoints(text)   decodes UTF-8 to code points, bad bytes as utf8ToUtf16 treats them
#pragma once

#include <string>

namespace engine {

class Utf {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static std::u16string utf8ToUtf16(const std::string& text);
    static std::u32string utf8ToCodePoints(const std::string& text);
    static std::string utf16ToUtf8(const char16_t* units, size_t count);
    static std::string utf16ToUtf8(const std::u16string& units) { return utf16ToUtf8(units.data(), units.size()); }
};

}  // namespace engine
