#include "engine/base/Utf.h"

#include <rapidjson/encodings.h>

namespace engine {
namespace {

// A read position over code units for RapidJSON's transcoders. Past the end it yields 0, which
// no multi-unit sequence accepts, so a sequence cut short fails instead of reading beyond.
template <class Unit>
struct UnitReader {
    using Ch = Unit;
    const Unit* units;
    size_t count;
    size_t at = 0;
    Unit Take() { return at < count ? units[at++] : Unit(0); }
    bool done() const { return at >= count; }
};

template <class Unit>
struct UnitWriter {
    using Ch = Unit;
    std::basic_string<Unit>* out;
    void Put(Unit u) { out->push_back(u); }
};

// Decodes every sequence the decoder accepts; a rejected one gives one U+FFFD and decoding
// starts again at the unit after its first, so one bad byte never swallows good text after it.
template <class From, class To, class Unit, class OutUnit>
std::basic_string<OutUnit> transcode(const Unit* units, size_t count) {
    std::basic_string<OutUnit> out;
    if (!units) return out;
    out.reserve(count);
    UnitReader<Unit> in{units, count};
    UnitWriter<OutUnit> writer{&out};
    while (!in.done()) {
        const size_t start = in.at;
        unsigned codepoint = 0;
        if (From::Decode(in, &codepoint)) {
            To::Encode(writer, codepoint);
        } else {
            To::Encode(writer, static_cast<unsigned>(Utf::kReplacement));
            in.at = start + 1;
        }
    }
    return out;
}

}  // namespace

std::u16string Utf::utf8ToUtf16(const std::string& text) {
    return transcode<rapidjson::UTF8<char>, rapidjson::UTF16<char16_t>, char, char16_t>(text.data(), text.size());
}

std::u32string Utf::utf8ToCodePoints(const std::string& text) {
    return transcode<rapidjson::UTF8<char>, rapidjson::UTF32<char32_t>, char, char32_t>(text.data(), text.size());
}

std::string Utf::utf16ToUtf8(const char16_t* units, size_t count) {
    return transcode<rapidjson::UTF16<char16_t>, rapidjson::UTF8<char>, char16_t, char>(units, count);
}

}  // namespace engine
