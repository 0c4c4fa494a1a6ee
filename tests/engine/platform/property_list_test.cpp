/*
 * Checks how property-list XML turns into a tree of values, and what comes back when it cannot.
 * The tests parse text held in memory and files found through the search paths, then compare the
 * tree and the log lines that came with it. The log and the FileUtils instance are shared by the
 * whole process, so a test clears the log before it counts lines, and the file test resets
 * FileUtils before and after.
 */
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::PropertyList;
using engine::Value;

namespace {
// Seven keys at the top level. Two tests below check that number, so a key added here means
// changing both.
const char* kStateTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>idle</key>
  <dict>
    <key>animation_name</key><string>stand</string>
    <key>loop</key><true/>
    <key>next</key>
    <array>
      <dict><key>condition</key><integer>2</integer><key>state</key><string>walk</string></dict>
      <string>fallback</string>
    </array>
  </dict>
  <key>speed</key><real>-1.5e1</real>
  <key>big</key><integer>4294967296</integer>
  <key>off</key><false/>
  <key>blob</key><data>AAEC</data>
  <key>when</key><date>2015-01-01T00:00:00Z</date>
  <key>empty</key><string></string>
</dict>
</plist>
)";

// The tags balance, 1000 opened and 1000 closed, so the text is well-formed XML and its depth is
// what sets it apart.
std::string deeplyNested() {
    std::string text = "<plist>";
    for (int k = 0; k < 1000; ++k) text += "<array>";
    for (int k = 0; k < 1000; ++k) text += "</array>";
    return text + "</plist>";
}
}  // namespace

TEST(PropertyList, ReadsNestedDictsAndArraysWithEveryValueKind) {
    Log::clear();
    const engine::ValueMap map = PropertyList::readMapFromString(kStateTable);
    ASSERT_EQ(map.size(), 7u);
    const auto& idle = map.at("idle").asValueMap();
    EXPECT_EQ(idle.at("animation_name").asString(), "stand");
    EXPECT_EQ(idle.at("loop").getType(), Value::Type::BOOLEAN);
    EXPECT_TRUE(idle.at("loop").asBool());
    const auto& next = idle.at("next").asValueVector();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].asValueMap().at("condition").getType(), Value::Type::INTEGER);
    EXPECT_EQ(next[0].asValueMap().at("condition").asInt(), 2);
    EXPECT_EQ(next[0].asValueMap().at("state").asString(), "walk");
    EXPECT_EQ(next[1].asString(), "fallback");
    EXPECT_DOUBLE_EQ(map.at("speed").asDouble(), -15.0);
    // 4294967296 is 2 to the 32nd, one more than 32 unsigned bits can hold, so it is read as a
    // double, which holds it exactly.
    EXPECT_DOUBLE_EQ(map.at("big").asDouble(), 4294967296.0);
    EXPECT_FALSE(map.at("off").asBool());
    // Data stays the base64 text of the file, undecoded, and a date stays text too.
    EXPECT_EQ(map.at("blob").asString(), "AAEC");
    EXPECT_EQ(map.at("when").asString(), "2015-01-01T00:00:00Z");
    // An empty element is still a string value, not a missing or null one.
    EXPECT_EQ(map.at("empty").getType(), Value::Type::STRING);
    EXPECT_TRUE(Log::lines().empty());
}

TEST(PropertyList, BadInputGivesAnEmptyResultAndOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not XML", "this is not a plist"},
        {"unclosed", "<plist><dict><key>a</key><string>x</string>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><string>x</string></dict></plist>"},
        {"bad integer", "<plist><dict><key>a</key><integer>12x</integer></dict></plist>"},
        {"bad real", "<plist><dict><key>a</key><real></real></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><colour>red</colour></dict></plist>"},
        {"array at top", "<plist><array><string>x</string></array></plist>"},
        {"empty plist", "<plist></plist>"},
        {"empty text", ""},
        {"nested too deeply", deeplyNested()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the one line expected is this case's own: a bad text is
        // neither silent nor reported twice.
        Log::clear();
        EXPECT_TRUE(PropertyList::readMapFromString(c.text).empty());
        EXPECT_EQ(Log::lines().size(), 1u);
        EXPECT_TRUE(Log::contains("property list"));
    }
}

TEST(PropertyList, ReadsFilesThroughTheSearchPathsAndArraysAtTheTop) {
    TempDir root;
    root.write("Configs/State Change.plist", kStateTable);
    root.write("list.plist", "<plist><array><integer>1</integer><real>2.5</real></array></plist>");
    auto& files = engine::FileUtils::getInstance();
    files.reset();
    files.setResourceRoot(root.path());

    EXPECT_EQ(PropertyList::readMapFromFile("Configs/State Change.plist").size(), 7u);
    const engine::ValueVector list = PropertyList::readVectorFromFile("list.plist");
    ASSERT_EQ(list.size(), 2u);
    // 2.5 has an exact binary form, so plain equality holds.
    EXPECT_EQ(list[1].asFloat(), 2.5f);

    Log::clear();
    EXPECT_TRUE(PropertyList::readMapFromFile("absent.plist").empty());
    EXPECT_EQ(Log::count("absent.plist"), 1);
    // Good text with the wrong reader: a dict at the top is no vector, so the result is empty.
    EXPECT_TRUE(PropertyList::readVectorFromString(kStateTable).empty());
    files.reset();
}
