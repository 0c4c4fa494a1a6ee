#include "support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <atomic>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <thread>

using engine::FileUtils;
using engine::Log;
using engine::UserDefault;

namespace {
struct UserDefaultTest : ::testing::Test {
    TempDir writable;
    UserDefault& store = UserDefault::getInstance();
    void SetUp() override {
        FileUtils::getInstance().setWritablePath(writable.path());
        store.reloadFromDisk();
        Log::clear();
    }
    void TearDown() override {
        store.reloadFromDisk();
        FileUtils::getInstance().reset();
    }
    std::string storePath() const { return writable / UserDefault::kFileName; }
};

// A remote-configuration cache as the game keeps it: JSON text with quotes, escapes, newlines,
// non-ASCII and an emoji.
const std::string kConfigJson =
    "{\"version\":\"1.2\",\n \"title\":\"Caf\xC3\xA9 \\\"quoted\\\" \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\x88\",\n"
    " \"path\":\"C:\\\\temp\\\\x\", \"tab\":\"\t\", \"list\":[1,2,3]}\r\n";
}  // namespace

TEST_F(UserDefaultTest, ValuesSurviveAFlushAndAReloadExactly) {
    std::string big;
    for (int k = 0; big.size() < 100 * 1024; ++k) big += kConfigJson;
    const std::string withNul("a\0b", 3);
    const std::string badUtf8 = "\xFF\xFE raw bytes";

    store.setBoolForKey("UDK_HAS_ZANTO_SHORTCUT", true);
    store.setIntegerForKey("My_Coins", -123456);
    store.setFloatForKey("volume", 0.2f);
    store.setDoubleForKey("precise", 0.1);
    store.setStringForKey("kAppConfigCache", kConfigJson);
    store.setStringForKey("kCustomCBCache", big);
    store.setStringForKey("nul", withNul);
    store.setStringForKey("raw", badUtf8);
    store.setStringForKey("key with \"quotes\"\n", "v");
    ASSERT_TRUE(store.flush());

    store.reloadFromDisk();
    EXPECT_TRUE(store.getBoolForKey("UDK_HAS_ZANTO_SHORTCUT"));
    EXPECT_EQ(store.getIntegerForKey("My_Coins"), -123456);
    EXPECT_EQ(store.getFloatForKey("volume"), 0.2f);
    EXPECT_EQ(store.getDoubleForKey("precise"), 0.1);
    EXPECT_EQ(store.getStringForKey("kAppConfigCache"), kConfigJson);
    EXPECT_EQ(store.getStringForKey("kCustomCBCache"), big);
    EXPECT_EQ(store.getStringForKey("nul"), withNul);
    EXPECT_EQ(store.getStringForKey("raw"), badUtf8);
    EXPECT_EQ(store.getStringForKey("key with \"quotes\"\n"), "v");
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(UserDefaultTest, DefaultsApplyOnlyToAbsentKeys) {
    EXPECT_FALSE(store.getBoolForKey("LEVEL_1_PASSED_0"));
    EXPECT_TRUE(store.getBoolForKey("LEVEL_1_PASSED_0", true));
    EXPECT_EQ(store.getIntegerForKey("CURRENT_LEVEL", 1), 1);
    EXPECT_EQ(store.getStringForKey("kAppConfigVersionCache"), "");
    EXPECT_EQ(store.getStringForKey("kAppConfigVersionCache", "none"), "none");

    store.setIntegerForKey("CURRENT_LEVEL", 0);
    store.setBoolForKey("LEVEL_1_PASSED_0", false);
    EXPECT_EQ(store.getIntegerForKey("CURRENT_LEVEL", 1), 0);
    EXPECT_FALSE(store.getBoolForKey("LEVEL_1_PASSED_0", true));
    // Read back through another type.
    EXPECT_EQ(store.getStringForKey("CURRENT_LEVEL"), "0");

    store.deleteValueForKey("CURRENT_LEVEL");
    EXPECT_FALSE(store.isKeyPresent("CURRENT_LEVEL"));
    EXPECT_EQ(store.getIntegerForKey("CURRENT_LEVEL", 1), 1);
}

TEST_F(UserDefaultTest, SetsStayInMemoryUntilFlush) {
    store.setIntegerForKey("My_Coins", 5);
    store.reloadFromDisk();
    EXPECT_EQ(store.getIntegerForKey("My_Coins"), 0);
    store.setIntegerForKey("My_Coins", 6);
    store.flush();
    store.reloadFromDisk();
    EXPECT_EQ(store.getIntegerForKey("My_Coins"), 6);
}

TEST_F(UserDefaultTest, UnreadableStoreIsSetAsideWithOneLogLineAndDefaultsApply) {
    const char* const corruptions[] = {"{\"values\": {\"My_Coins\": 12", "", "[1,2]", "{\"values\": 3}",
                                       "\x01\x02garbage"};
    int n = 0;
    for (const char* corrupt : corruptions) {
        SCOPED_TRACE(n);
        writable.write(UserDefault::kFileName, corrupt);
        store.reloadFromDisk();
        Log::clear();
        EXPECT_EQ(store.getIntegerForKey("My_Coins", 7), 7);
        ++n;
        const std::string aside = storePath() + ".corrupt-" + std::to_string(n);
        EXPECT_EQ(TempDir::read(aside), corrupt);
        EXPECT_EQ(Log::lines().size(), 1u);
        EXPECT_TRUE(Log::contains(aside));
        EXPECT_FALSE(std::filesystem::exists(storePath()));
    }
    // The game goes on and its next flush makes a good store again.
    store.setIntegerForKey("My_Coins", 8);
    ASSERT_TRUE(store.flush());
    store.reloadFromDisk();
    EXPECT_EQ(store.getIntegerForKey("My_Coins"), 8);
}

TEST_F(UserDefaultTest, TheFileOnDiskIsAlwaysACompleteStoreWhileFlushesRun) {
    // A leftover from a flush that was cut short must not disturb anything.
    writable.write(std::string(UserDefault::kFileName) + ".tmp-1-0", "{\"values\":{\"half");
    const std::string small = "s";
    const std::string large(256 * 1024, 'L');
    store.setStringForKey("blob", small);
    ASSERT_TRUE(store.flush());

    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done) {
            const std::string text = TempDir::read(storePath());
            rapidjson::Document doc;
            doc.Parse(text.data(), text.size());
            ASSERT_FALSE(doc.HasParseError()) << "half-written store seen, size " << text.size();
            const std::string blob = doc["values"]["blob"].GetString();
            ASSERT_TRUE(blob == small || blob == large);
            ++reads;
        }
    });
    for (int k = 0; k < 200; ++k) {
        store.setStringForKey("blob", k % 2 ? small : large);
        ASSERT_TRUE(store.flush());
    }
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
}

TEST_F(UserDefaultTest, AnotherThreadReadsWhileTheFrameLoopWrites) {
    std::atomic<bool> done{false};
    std::thread java([&] {
        while (!done) {
            const std::string s = store.getStringForKey("kAppConfigCache");
            ASSERT_TRUE(s.empty() || s == kConfigJson);
            const int coins = store.getIntegerForKey("My_Coins");
            ASSERT_GE(coins, 0);
        }
    });
    for (int k = 0; k < 300; ++k) {
        store.setStringForKey("kAppConfigCache", kConfigJson);
        store.setIntegerForKey("My_Coins", k);
        if (k % 10 == 0) store.flush();
    }
    done = true;
    java.join();
    EXPECT_EQ(store.getIntegerForKey("My_Coins"), 299);
}

TEST_F(UserDefaultTest, TheStoreStaysInTheFileItWasFirstOpenedFrom) {
    TempDir other;
    store.setIntegerForKey("My_Coins", 11);  // not flushed yet
    FileUtils::getInstance().setWritablePath(other.path());
    EXPECT_EQ(store.getIntegerForKey("My_Coins"), 11);
    store.setIntegerForKey("UDK_PASS_1", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.getFilePath(), storePath());
    EXPECT_FALSE(FileUtils::getInstance().isFileExist(other / UserDefault::kFileName));
    const std::string saved = TempDir::read(storePath());
    EXPECT_NE(saved.find("My_Coins"), std::string::npos);
    EXPECT_NE(saved.find("UDK_PASS_1"), std::string::npos);
}
