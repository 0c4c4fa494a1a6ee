// The three document parsers and the name and version checks, on good and hostile input.
#include "AppFrame/ConfigDocuments.h"
#include "AppFrame/CustomCBImageDownload.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace appconfig;

// A value of the wrong JSON type costs only its own key. The parse still succeeds and that field
// keeps its default, so one bad entry cannot undo the others.
TEST(ConfigDocuments, ConfigurationKeysTakeOnlyTheirType) {
    AppConfigData r;
    ASSERT_TRUE(parseAppConfig(R"({"ads":{"stickee":true,"friendGame":true,"friendGameRate":1,"moreGame":true,
        "ratingPage":true,"showCBRateMiniGame":0.25,"showCBRateGame":2,"HBannerShowTime":5,"ccbVersion":"2.0"}})",
                               r));
    EXPECT_TRUE(r.valid && r.stickee && r.friendGame && r.moreGame && r.ratingPage);
    EXPECT_FLOAT_EQ(r.friendGameRate, 1.0f);
    EXPECT_FLOAT_EQ(r.showCBRateMiniGame, 0.25f);
    // A rate above 1 comes through as written; the parser does not clamp it.
    EXPECT_FLOAT_EQ(r.showCBRateGame, 2.0f);
    EXPECT_FLOAT_EQ(r.HBannerShowTime, 5.0f);
    EXPECT_EQ(r.ccbVersion, "2.0");

    // Each value here is readable but of the wrong type: a number or text for a flag, text for a
    // rate, a fraction for the banner time and a number for the version.
    AppConfigData wrong;
    ASSERT_TRUE(parseAppConfig(R"({"ads":{"stickee":1,"friendGame":"true","friendGameRate":"0.1",
        "HBannerShowTime":5.5,"ccbVersion":3}})",
                               wrong));
    const AppConfigData defaults;
    EXPECT_EQ(wrong.stickee, defaults.stickee);
    EXPECT_EQ(wrong.friendGame, defaults.friendGame);
    EXPECT_FLOAT_EQ(wrong.friendGameRate, defaults.friendGameRate);
    EXPECT_FLOAT_EQ(wrong.HBannerShowTime, defaults.HBannerShowTime);
    EXPECT_EQ(wrong.ccbVersion, "1.0.0");
}

TEST(ConfigDocuments, BannerTimeMustBeWrittenAsAnInteger) {
    // The written form decides, not the value: 5.0 and 5e0 both equal 5, yet they leave the
    // default of 2. A negative number passes, and 99999999999 shows that the value is not squeezed
    // through a 32-bit integer on its way to the float.
    struct Case {
        const char* value;
        float expected;
    } cases[] = {
        {"5", 5.0f}, {"5.5", 2.0f}, {"5.0", 2.0f}, {"5e0", 2.0f}, {"-3", -3.0f}, {"99999999999", 99999999999.0f},
    };
    for (const auto& c : cases) {
        AppConfigData r;
        ASSERT_TRUE(parseAppConfig(std::string("{\"ads\":{\"HBannerShowTime\":") + c.value + "}}", r)) << c.value;
        EXPECT_FLOAT_EQ(r.HBannerShowTime, c.expected) << c.value;
    }
}

TEST(ConfigDocuments, ConfigurationThatIsNoConfigurationLeavesTheRecord) {
    // This is well-formed and has an "ads" object, so only its size can get it refused: the
    // padding alone is kMaxDocumentBytes long.
    const std::string huge = "{\"ads\":{},\"pad\":\"" + std::string(kMaxDocumentBytes, 'x') + "\"}";
    // 200,000 nested arrays would exhaust the stack of a parser that recursed once per level
    // without a limit.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::vector<std::string> bad = {
        "",      "not json", "null", "{}", R"({"ads":null})",      R"({"ads":{"stickee":tr)",
        "[1,2]", "\"ads\"",  huge,   deep, "{\"ads\":{}} trailing"};
    for (const auto& text : bad) {
        AppConfigData r;
        // Nine is not the default of 2, so the check below catches a parser that resets the record
        // as well as one that writes into it before failing.
        r.HBannerShowTime = 9;
        EXPECT_FALSE(parseAppConfig(text, r)) << text.substr(0, 40);
        EXPECT_FALSE(r.valid);
        EXPECT_FLOAT_EQ(r.HBannerShowTime, 9.0f);
    }
    // "ads" present but not an object: valid, all defaults.
    AppConfigData r;
    EXPECT_TRUE(parseAppConfig(R"({"ads":[true]})", r));
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.ccbVersion, "1.0.0");
}

TEST(ConfigDocuments, ListVersionMustBeSafeForAnAddress) {
    for (const char* v : {"1.0.0", "2_beta-3", "A"}) EXPECT_TRUE(isSafeVersionText(v)) << v;
    // These cover path steps, separators, query and fragment marks, a blank, percent escapes, a
    // leading dot, bytes outside ASCII and, last, a text of 33 characters that is too long
    // although every character is a digit.
    for (const char* v : {"", "..", "../x", "1.0/..", "a/b", "1.0?x=1", "1.0#", "a b", "%2e%2e", ".hidden", "\xC3\xA9",
                          "123456789012345678901234567890123"})
        EXPECT_FALSE(isSafeVersionText(v)) << v;
    // parseAppConfig applies the same check itself: an unsafe version falls back to "1.0.0" and
    // the rest of the document still counts.
    AppConfigData r;
    ASSERT_TRUE(parseAppConfig(R"({"ads":{"ccbVersion":"../../admin?"}})", r));
    EXPECT_EQ(r.ccbVersion, "1.0.0");
}

TEST(ConfigDocuments, ListElementsBecomeEntriesInOrder) {
    std::vector<CustomCBData> list;
    ASSERT_TRUE(parseCustomCBConfig(R"([{"id":7,"name":"n","description":"d","weight":3,"bundleId":"b",
        "imageURL":"http://h/p.png","storeURL":"s"}, {"id":"8","name":5}, 42, null])",
                                    list));
    // The elements 42 and null are no objects but still take a place, as entries with id -1, so a
    // position in the list matches the position in the document.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].id, 7);
    EXPECT_EQ(list[0].name, "n");
    EXPECT_EQ(list[0].description, "d");
    EXPECT_EQ(list[0].weight, 3);
    EXPECT_EQ(list[0].bundleId, "b");
    EXPECT_EQ(list[0].imageURL, "http://h/p.png");
    EXPECT_EQ(list[0].storeURL, "s");
    EXPECT_EQ(list[1].id, -1);  // a text id is no id
    EXPECT_EQ(list[1].name, "");
    EXPECT_EQ(list[2].id, -1);
    EXPECT_EQ(list[3].id, -1);
}

TEST(ConfigDocuments, OnlyAnArrayReplacesTheList) {
    // The list starts with two entries so that a refused text, even one cut off in the middle of
    // an array, can be seen to leave the earlier list in place.
    std::vector<CustomCBData> list(2);
    list[0].id = 1;
    for (const char* text : {"", "{}", R"({"error":"quota"})", "null", "[{\"id\":1}", "<html>", "\"[]\""}) {
        EXPECT_FALSE(parseCustomCBConfig(text, list)) << text;
        ASSERT_EQ(list.size(), 2u);
    }
    // An empty array is a real answer and clears the list, unlike the texts above.
    EXPECT_TRUE(parseCustomCBConfig(" [ ] ", list));
    EXPECT_TRUE(list.empty());
}

TEST(ConfigDocuments, HugeListsAreCut) {
    std::string text = "[";
    for (size_t i = 0; i < kMaxEntries + 10; ++i) text += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + "}";
    text += "]";
    std::vector<CustomCBData> list;
    ASSERT_TRUE(parseCustomCBConfig(text, list));
    EXPECT_EQ(list.size(), kMaxEntries);
    // Ids count up from 0, so this last id shows that the first kMaxEntries elements were kept and
    // the ten at the end dropped.
    EXPECT_EQ(list.back().id, static_cast<int>(kMaxEntries) - 1);
}

TEST(ConfigDocuments, VersionDocumentAnsweredOrNot) {
    // Any complete JSON value except null counts as answered, even 0 or an array. hasVersion also
    // needs an object whose "ver" is text, and the empty text qualifies, so callers must look at
    // the flag and not at whether version is empty.
    struct Case {
        std::string text;
        bool answered;
        bool hasVersion;
        std::string version;
    } cases[] = {
        {R"({"ver":"3"})", true, true, "3"},
        {R"({"ver":""})", true, true, ""},
        {"{}", true, false, ""},
        {R"({"ver":3})", true, false, ""},
        {"[]", true, false, ""},
        {"0", true, false, ""},
        {"", false, false, ""},
        {"null", false, false, ""},
        {"{\"ver\":\"3\"", false, false, ""},
        {"<html>", false, false, ""},
    };
    for (const auto& c : cases) {
        const VersionAnswer a = parseVersionDocument(c.text);
        EXPECT_EQ(a.answered, c.answered) << c.text;
        EXPECT_EQ(a.hasVersion, c.hasVersion) << c.text;
        EXPECT_EQ(a.version, c.version) << c.text;
    }
}

TEST(PictureNames, LastPathPieceAndSafety) {
    // The name is whatever follows the last slash, with escapes left undecoded and a query left
    // on. The safe form is either that same name or empty, never a repaired one: "p.png?x=1" gives
    // "" and not "p.png".
    struct Case {
        const char* url;
        const char* name;
        const char* safe;
    } cases[] = {
        {"http://h/promo/pic1.png", "pic1.png", "pic1.png"},
        {"pic.JPG", "pic.JPG", "pic.JPG"},
        {"http://h/promo/", "", ""},
        {"http://h/a/b.jpeg", "b.jpeg", "b.jpeg"},
        {"http://h/..", "..", ""},
        {"http://h/.png", ".png", ""},
        {"http://h/x/..%2F..%2FUserDefault.json", "..%2F..%2FUserDefault.json", ""},
        {"http://h/UserDefault.json", "UserDefault.json", ""},
        {"http://h/a b.png", "a b.png", ""},
        {"http://h/p.png?x=1", "p.png?x=1", ""},
        {"http://h/p.gif", "p.gif", ""},
        {"http://h/png", "png", ""},
        {"http://h/a\\..\\b.png", "a\\..\\b.png", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl(c.url), c.name) << c.url;
        EXPECT_EQ(CustomCBImageDownload::getSafeImageName(c.url), c.safe) << c.url;
    }
    // The letters and the ending are fine here, so the length of 204 characters is what refuses
    // it.
    EXPECT_EQ(CustomCBImageDownload::getSafeImageName("http://h/" + std::string(200, 'a') + ".png"), "");
}

TEST(PictureNames, SignatureOfPngOrJpeg) {
    EXPECT_TRUE(CustomCBImageDownload::isPictureData("\x89PNG\r\n\x1a\nrest", 12));
    EXPECT_TRUE(CustomCBImageDownload::isPictureData("\xFF\xD8\xFF\xE1", 4));
    // The first four bytes of a PNG signature are not enough, while four bytes do suffice for the
    // JPEG above.
    EXPECT_FALSE(CustomCBImageDownload::isPictureData("\x89PNG", 4));
    EXPECT_FALSE(CustomCBImageDownload::isPictureData("<html>", 6));
    EXPECT_FALSE(CustomCBImageDownload::isPictureData("", 0));
}

// The fuzzer's seeds, parsed by the normal run too, so a seed that once crashed stays covered.
TEST(ConfigDocuments, FuzzCorpusParsesWithoutHarm) {
    const std::string folder = std::string(GAME_SOURCE_DIR) + "/tests/fuzz/config_corpus/";
    const auto names = engine::FileUtils::getInstance().listFiles(folder);
    // Without this an empty or misplaced folder would let the loop run zero times and the test
    // pass.
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const std::string text = engine::FileUtils::getInstance().getStringFromFile(folder + name);
        // Every seed goes through all three parsers, whichever it was written for. The answer is
        // ignored here because getting through without a crash is the check.
        parseVersionDocument(text);
        AppConfigData record;
        // Whatever text is accepted, the version left in the record must be fit for an address.
        if (parseAppConfig(text, record)) {
            EXPECT_TRUE(isSafeVersionText(record.ccbVersion)) << name;
        }
        // A fresh list for each seed stays empty when the text is refused, so the bound below
        // holds in both cases.
        std::vector<CustomCBData> list;
        parseCustomCBConfig(text, list);
        EXPECT_LE(list.size(), kMaxEntries) << name;
    }
}
