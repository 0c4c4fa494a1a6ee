#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <rapidjson/document.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

namespace {
// Takes every free descriptor while it lives, as a process that has run out of them.
class NoDescriptorLeft {
public:
    NoDescriptorLeft() {
        getrlimit(RLIMIT_NOFILE, &_saved);
        rlimit low = _saved;
        low.rlim_cur = std::min<rlim_t>(_saved.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::dup(0)) >= 0;) _held.push_back(fd);
    }
    ~NoDescriptorLeft() {
        for (int fd : _held) ::close(fd);
        setrlimit(RLIMIT_NOFILE, &_saved);
    }

private:
    rlimit _saved{};
    std::vector<int> _held;
};

const std::string kSavedStore = R"({"version":1,"values":{"LEVEL_1_PASSED_1":true,"LEVEL_2_PASSED_1":true,"My_Coins":40}})";
}  // namespace

// A store that cannot be read for a moment is no corrupt store: it stays as it is, nothing is
// written over it, and once it can be read, what was set meanwhile is laid over it.
TEST_F(UserDefaultTest, AStoreThatCannotBeReadNowIsLeftAndReadBeforeAnyWrite) {
    for (const char* what : {"no descriptor left", "a read error"}) {
        SCOPED_TRACE(what);
        const bool noDescriptor = std::string(what) == "no descriptor left";
        std::filesystem::remove_all(storePath());
        std::string heldStore;
        if (noDescriptor) {
            writable.write(UserDefault::kFileName, kSavedStore);
        } else {
            // A folder opens for reading and then fails the read (EISDIR); its file waits aside.
            std::filesystem::create_directory(storePath());
            heldStore = writable.write("held.json", kSavedStore);
        }
        store.reloadFromDisk();
        Log::clear();
        {
            std::unique_ptr<NoDescriptorLeft> blocked;
            if (noDescriptor) blocked = std::make_unique<NoDescriptorLeft>();
            EXPECT_FALSE(store.getBoolForKey("LEVEL_1_PASSED_1"));
            store.setBoolForKey("LEVEL_3_PASSED_1", true);
            store.setIntegerForKey("My_Coins", 41);
            EXPECT_FALSE(store.flush());
            EXPECT_FALSE(store.isLoaded());
        }
        EXPECT_FALSE(std::filesystem::exists(storePath() + ".corrupt-1"));
        if (noDescriptor) {
            EXPECT_EQ(TempDir::read(storePath()), kSavedStore);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(storePath()));
            std::filesystem::remove(storePath());
            std::filesystem::rename(heldStore, storePath());
        }
        EXPECT_TRUE(store.getBoolForKey("LEVEL_1_PASSED_1"));
        EXPECT_TRUE(store.getBoolForKey("LEVEL_3_PASSED_1"));
        EXPECT_EQ(store.getIntegerForKey("My_Coins"), 41);
        ASSERT_TRUE(store.flush());
        store.reloadFromDisk();
        for (const char* flag : {"LEVEL_1_PASSED_1", "LEVEL_2_PASSED_1", "LEVEL_3_PASSED_1"})
            EXPECT_TRUE(store.getBoolForKey(flag)) << flag;
        EXPECT_EQ(store.getIntegerForKey("My_Coins"), 41);
    }
}

// The store's file is a folder for a while (works as root too, where modes refuse nothing): every
// flush fails and says so, the values stay unsaved and in use, and the first flush that can
// write saves them all.
TEST_F(UserDefaultTest, AFailedWriteStaysFailedAndTheNextFlushWritesAgain) {
    store.setBoolForKey("LEVEL_1_PASSED_1", true);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(std::filesystem::remove(storePath()));
    std::filesystem::create_directory(storePath());
    store.setBoolForKey("LEVEL_2_PASSED_1", true);
    EXPECT_FALSE(store.flush());
    store.deleteValueForKey("LEVEL_1_PASSED_1");
    store.setBoolForKey("LEVEL_3_PASSED_1", true);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.getBoolForKey("LEVEL_2_PASSED_1"));
    EXPECT_TRUE(std::filesystem::is_directory(storePath()));
    for (const auto& name : FileUtils::getInstance().listFiles(writable.path()))
        EXPECT_EQ(name, UserDefault::kFileName) << "left behind";

    std::filesystem::remove(storePath());
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(store.flush());  // nothing left to write
    store.reloadFromDisk();
    EXPECT_FALSE(store.isKeyPresent("LEVEL_1_PASSED_1"));
    EXPECT_TRUE(store.getBoolForKey("LEVEL_2_PASSED_1"));
    EXPECT_TRUE(store.getBoolForKey("LEVEL_3_PASSED_1"));
}

// Before a writable folder is set there is no store to read: nothing binds it elsewhere, and
// what was set meanwhile lands in the folder's own file, over what it held.
TEST_F(UserDefaultTest, UseBeforeAWritableFolderIsSetWaitsForTheFolder) {
    writable.write(UserDefault::kFileName, kSavedStore);
    FileUtils::getInstance().reset();
    store.reloadFromDisk();
    EXPECT_FALSE(store.getBoolForKey("LEVEL_1_PASSED_1"));
    store.setBoolForKey("LEVEL_3_PASSED_1", true);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getFilePath(), "");
    EXPECT_FALSE(store.isLoaded());

    FileUtils::getInstance().setWritablePath(writable.path());
    EXPECT_TRUE(store.getBoolForKey("LEVEL_1_PASSED_1"));
    EXPECT_EQ(store.getFilePath(), storePath());
    ASSERT_TRUE(store.flush());
    store.reloadFromDisk();
    EXPECT_TRUE(store.getBoolForKey("LEVEL_2_PASSED_1"));
    EXPECT_TRUE(store.getBoolForKey("LEVEL_3_PASSED_1"));
    EXPECT_EQ(store.getIntegerForKey("My_Coins"), 40);
}

// A killed writer leaves its temporary file; the first opening clears those of writers that are
// gone (a dead pid, or this pid before this process began) and leaves every other file alone.
TEST_F(UserDefaultTest, StaleTemporaryFilesOfTheStoreAreClearedAtOpening) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string self = std::to_string(getpid());
    const std::string base = std::string(UserDefault::kFileName) + ".tmp-";
    struct Case {
        std::string name;
        bool old;
        bool removed;
    } cases[] = {
        {base + std::to_string(dead) + "-0", false, true},       // its writer is gone
        {base + self + "-3", true, true},                        // this pid, an earlier process
        {base + self + "-4", false, false},                      // this process, maybe writing now
        {base + std::to_string(getppid()) + "-0", true, false},  // a live writer's
        {base + "x-0", true, false},                             // not a name of ours
        {"other.json.tmp-" + std::to_string(dead) + "-0", true, false},
    };
    for (const Case& c : cases) {
        const std::string path = writable.write(c.name, "{\"values\":{\"half");
        if (c.old) {
            const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
            utimensat(AT_FDCWD, path.c_str(), times, 0);
        }
    }
    store.reloadFromDisk();
    store.getBoolForKey("LEVEL_1_PASSED_1");
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(writable / c.name), !c.removed) << c.name;
}
