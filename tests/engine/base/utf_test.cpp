/*
 * Checks UTF-8 to UTF-16 decoding against a table, then the reverse direction with single calls
 * that end in a round trip.
 */
#include "engine/base/Utf.h"

#include <gtest/gtest.h>

using engine::Utf;

TEST(Utf, DecodesUtf8AndReplacesEachBadByte) {
    struct Case {
        const char* name;
        std::string in;
        std::u16string out;
    };
    // Replacement is per byte, not per sequence: the three bytes of an encoded surrogate give
    // three U+FFFD. The embedded nul needs explicit lengths, as a plain literal would stop at it.
    const Case cases[] = {
        {"ascii", "abc", u"abc"},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
        {"emoji as a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"invalid lead", "\xFF", u"\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short at the end", "ok\xF0\x9F\x98", u"ok\uFFFD\uFFFD\uFFFD"},
        {"modified-UTF-8 nul", "\xC0\x80", u"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf::utf8ToUtf16(c.in), c.out);
    }
}

TEST(Utf, EncodesUtf16IncludingPairsAndLoneSurrogates) {
    EXPECT_EQ(Utf::utf16ToUtf8(u"h\u00E9\u4E2D\U0001F600"), "h\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf::utf16ToUtf8(std::u16string(1, u'\xD83D')), "\xEF\xBF\xBD");
    // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // \xBD escape.
    EXPECT_EQ(Utf::utf16ToUtf8(std::u16string{u'\xDE00', u'a'}),
              "\xEF\xBF\xBD"
              "a");
    // A null pointer gives an empty string even when the length is not zero.
    EXPECT_EQ(Utf::utf16ToUtf8(nullptr, 3), "");
    const std::string mixed = "{\"name\":\"caf\xC3\xA9 \xF0\x9F\x8E\x88\"}\n";
    EXPECT_EQ(Utf::utf16ToUtf8(Utf::utf8ToUtf16(mixed)), mixed);
}
