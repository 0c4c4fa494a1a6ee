// The translated-text table: which file a device language reads, how entries are cut out of it,
// and what a lookup gives for keys with and without a text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Classes/Story/StoryFixture.h"
#include "Reserve/JXLanguages.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

using engine::Application;
using engine::LanguageType;
using JXSupports::JXLanguages;

namespace {

// Writes small en.txt and jp.txt files into the test's resource folder, loads the language table
// from them and compares what lookups give; the layout and length cases go straight to the parser
// instead. The table and the device language are reached through static calls and can carry over
// from one test to the next. A test therefore writes its files first and then calls reloaded(),
// and the language goes back to English at the end.
class LocalisationTest : public StoryTest {
protected:
    void TearDown() override {
        Application::setCurrentLanguage(LanguageType::English);
        StoryTest::TearDown();
    }
    // An empty string here means that no file is written, which is not the same as an empty file.
    // A test that needs an empty file calls write() itself.
    void files(const std::string& english, const std::string& japanese) {
        if (!english.empty()) write("en.txt", english);
        if (!japanese.empty()) write("jp.txt", japanese);
    }
    void write(const std::string& name, const std::string& text) {
        engine::FileUtils::getInstance().writeStringToFile(text, _resources + name);
    }
    static JXLanguages* reloaded(LanguageType language) {
        Application::setCurrentLanguage(language);
        JXLanguages* table = JXLanguages::curLanguages();
        // The table may still hold entries from an earlier load. The reset drops them and reads
        // the file for the current language, so the language has to be set before it.
        table->resetCurrentLanguage();
        return table;
    }
    // Parses into a fresh map, so the result depends neither on the files nor on the shared table.
    static std::map<std::string, std::string> parsed(const std::string& data) {
        std::map<std::string, std::string> table;
        JXLanguages::parseEntries(data, table);
        return table;
    }
};

TEST_F(LocalisationTest, AKeyWithATextGivesItAndAnyOtherKeyGivesItself) {
    files("\"hello\" = \"Hi\";\n", "");
    JXLanguages* table = reloaded(LanguageType::English);
    EXPECT_STREQ(table->valueForString("hello"), "Hi");
    EXPECT_STREQ(table->valueForString("bye"), "bye");
    EXPECT_STREQ(table->valueForString(""), "");
}

TEST_F(LocalisationTest, OnlyAJapaneseDeviceReadsTheJapaneseFile) {
    files("\"title\" = \"Care\";", "\"title\" = \"Sewa\";");
    const struct {
        LanguageType language;
        const char* title;
    } cases[] = {
        {LanguageType::Japanese, "Sewa"}, {LanguageType::English, "Care"}, {LanguageType::Chinese, "Care"},
        {LanguageType::Korean, "Care"},   {LanguageType::French, "Care"},
    };
    for (const auto& c : cases) {
        JXLanguages* table = reloaded(c.language);
        EXPECT_EQ(table->getCurrentLanguage(), static_cast<int>(c.language));
        EXPECT_STREQ(table->valueForString("title"), c.title) << static_cast<int>(c.language);
    }
}

TEST_F(LocalisationTest, EntriesAreCutAtSemicolonsWhateverTheLayout) {
    // An entry ends at a semicolon or at the end of the data, so the last one needs none. An entry
    // without a text, or with an empty one, adds nothing, and a repeated key keeps its last text:
    // "old" then "new" leaves "new".
    const struct {
        const char* data;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"\"a\"=\"1\";\"b\"=\"2\";", {{"a", "1"}, {"b", "2"}}},
        {"\n\n  \"a\" = \"1\";\r\n\"b\" =\n \"2\" ;\n", {{"a", "1"}, {"b", "2"}}},
        {"\"empty\" = \"\";\"kept\" = \"yes\";", {{"kept", "yes"}}},
        {"\"dup\" = \"old\"; \"dup\" = \"new\";", {{"dup", "new"}}},
        {"\"key only\";", {}},
        {"\"no end\" = \"last\"", {{"no end", "last"}}},
        {"text before any quote is ignored \"k\" = \"v\";", {{"k", "v"}}},
        {"", {}},
        {";;;", {}},
        {"\"a b\" = \"spaces inside stay\";", {{"a b", "spaces inside stay"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.data), c.expected) << c.data;
}

TEST_F(LocalisationTest, AnEmptyTextReadsBackAsTheKey) {
    files("\"blank\" = \"\";", "");
    // The parser leaves out an entry with an empty text, so this lookup goes the same way as one
    // for a key the file never had.
    EXPECT_STREQ(reloaded(LanguageType::English)->valueForString("blank"), "blank");
}

TEST_F(LocalisationTest, AnAbsentKeyIsKeptEmptyAndItsTextStaysValid) {
    files("\"a\" = \"1\";", "");
    JXLanguages* table = reloaded(LanguageType::English);
    // Taken before the first lookup, because asking for an absent key adds an entry for it.
    const size_t before = table->size();
    const char* first = table->valueForString("missing");
    EXPECT_EQ(table->size(), before + 1);
    // Asking again neither grows the table nor moves the text handed out.
    EXPECT_EQ(table->valueForString("missing"), first);
    EXPECT_EQ(table->size(), before + 1);
    EXPECT_STREQ(first, "missing");
}

TEST_F(LocalisationTest, AResetForgetsEntriesTheNewFileLacks) {
    files("\"a\" = \"1\"; \"b\" = \"2\";", "\"a\" = \"ichi\";");
    JXLanguages* table = reloaded(LanguageType::English);
    EXPECT_STREQ(table->valueForString("b"), "2");
    // The Japanese file has no "b". If the reset only read over the old entries, the English "2"
    // would still come back below.
    table = reloaded(LanguageType::Japanese);
    EXPECT_STREQ(table->valueForString("a"), "ichi");
    EXPECT_STREQ(table->valueForString("b"), "b");
}

TEST_F(LocalisationTest, AReadOverTheTableKeepsEarlierEntries) {
    files("\"a\" = \"1\";", "");
    JXLanguages* table = reloaded(LanguageType::English);
    write("en.txt", "\"b\" = \"2\";");
    // Unlike the reset, this reads the file without clearing the table. "a" survives from the
    // first load although en.txt now holds only "b".
    table->initCurLanguage();
    EXPECT_STREQ(table->valueForString("a"), "1");
    EXPECT_STREQ(table->valueForString("b"), "2");
}

TEST_F(LocalisationTest, AMissingOrEmptyFileLeavesEveryKeyAsItself) {
    JXLanguages* table = reloaded(LanguageType::English);
    // Has to be checked before any lookup, since a lookup of an absent key would itself make the
    // size 1.
    EXPECT_EQ(table->size(), 0u);
    EXPECT_STREQ(table->valueForString("hello"), "hello");
    write("en.txt", "");
    table = reloaded(LanguageType::English);
    EXPECT_STREQ(table->valueForString("hello"), "hello");
    // A null key is allowed and gives an empty string, not null.
    EXPECT_STREQ(table->valueForString(nullptr), "");
}

TEST_F(LocalisationTest, AnEntryOverTheLimitIsDroppedAndTheNextStillReads) {
    // The text alone is as long as the limit, so its key and quotes take the entry over it.
    const std::string longValue(JXLanguages::kEntryLimit, 'x');
    const std::string fits(JXLanguages::kEntryLimit - 10, 'y');  // with its quotes and " = "
    // All three entries go through one call. After dropping the first, the parser must carry on
    // behind its semicolon, or "fits" and "after" would be lost with it.
    const auto table = parsed("\"long\" = \"" + longValue + "\";\"fits\" = \"" + fits + "\";\"after\" = \"ok\";");
    EXPECT_EQ(table.count("long"), 0u);
    EXPECT_EQ(table.at("fits"), fits);
    EXPECT_EQ(table.at("after"), "ok");
    EXPECT_TRUE(engine::Log::contains("over the"));
}

}  // namespace
