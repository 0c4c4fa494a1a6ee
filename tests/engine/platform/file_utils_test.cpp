/*
 * Checks where FileUtils looks for files, where it writes them, and what becomes of the writable
 * folder. Reads go through an ordered list of search paths with the resource root as the last
 * resort, and writes go to a separate folder; the fixture makes a fresh temporary folder for each
 * of the two. FileUtils is a shared instance, so the fixture resets it before and after its tests.
 * The FileUtilsDefaults tests do without the fixture, because they need the state in which no
 * writable path has been set.
 */
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using engine::FileUtils;

namespace {
struct FileUtilsTest : ::testing::Test {
    TempDir root;
    TempDir writable;
    FileUtils& files = FileUtils::getInstance();
    void SetUp() override {
        files.reset();
        files.setResourceRoot(root.path());
        files.setWritablePath(writable.path());
    }
    void TearDown() override { files.reset(); }
};
}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    root.write("ipad/Images/bg main.png", "hd");
    root.write("Images/bg main.png", "sd");
    root.write("only root.txt", "r");
    TempDir elsewhere;
    elsewhere.write("abs/extra.txt", "x");

    files.setSearchPaths({"", "ipad"});
    // The empty entry means the root itself and stays empty, while ipad gets a trailing slash.
    // Being first, the empty entry finds the root's copy before the one in ipad.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"", "ipad/"}));
    EXPECT_EQ(files.fullPathForFilename("Images/bg main.png"), root / "Images/bg main.png");

    // True puts the path in front although ipad is already in the list, so the same name now gives
    // the other copy.
    files.addSearchPath("ipad", true);
    EXPECT_EQ(files.fullPathForFilename("Images/bg main.png"), root / "ipad/Images/bg main.png");
    EXPECT_EQ(files.getStringFromFile("Images/bg main.png"), "hd");

    // The root stays the last resort even when the list leaves it out.
    files.setSearchPaths({"ipad", elsewhere / "abs"});
    EXPECT_EQ(files.fullPathForFilename("only root.txt"), root / "only root.txt");
    EXPECT_EQ(files.fullPathForFilename("extra.txt"), elsewhere / "abs/extra.txt");

    struct Case {
        std::string name;
        bool found;
    };
    // A folder and an empty name do not count as files, and an absolute path is accepted directly.
    for (const Case& c : {Case{"missing.png", false}, Case{"", false}, Case{"Images", false},
                          Case{root / "only root.txt", true}, Case{root / "nope.txt", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.isFileExist(c.name), c.found);
        EXPECT_EQ(files.fullPathForFilename(c.name).empty(), !c.found);
    }
    EXPECT_EQ(files.getStringFromFile("missing.png"), "");
    EXPECT_TRUE(files.getDataFromFile("missing.png").empty());
}

TEST_F(FileUtilsTest, ReadsBinaryDataWhole) {
    // The length is passed because the data has a zero byte in the middle, at which a plain C
    // string would end.
    const std::string bytes("\x89PNG\0\r\n\x1a", 8);
    root.write("pic.png", bytes);
    const auto data = files.getDataFromFile("pic.png");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
}

TEST_F(FileUtilsTest, WritesUnderTheWritableFolderByRenameLeavingNoTemporaries) {
    files.setWritablePath(writable.path() + "sub dir");
    EXPECT_EQ(files.getWritablePath(), writable.path() + "sub dir/");
    ASSERT_TRUE(files.writeStringToFile("first", "screen.png"));
    ASSERT_TRUE(files.writeStringToFile("second, longer", "screen.png"));
    EXPECT_EQ(TempDir::read(writable / "sub dir/screen.png"), "second, longer");
    // A temporary file left by either write would show up in this list.
    EXPECT_EQ(files.listFiles(""), std::vector<std::string>{"screen.png"});

    EXPECT_TRUE(files.createDirectory("a/b"));
    EXPECT_TRUE(files.isDirectoryExist("a/b"));
    EXPECT_TRUE(files.removeFile("screen.png"));
    // The file is already gone, so a second removal reports false.
    EXPECT_FALSE(files.removeFile("screen.png"));
    // The parent folder is missing and is not created for the write.
    EXPECT_FALSE(files.writeStringToFile("x", writable / "no such folder/f.txt"));
}

TEST_F(FileUtilsTest, WritablePathCanBeSetFromAnotherThreadWhileRead) {
    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int k = 0; k < 2000; ++k) files.setWritablePath(k % 2 ? writable / "a" : writable / "b");
        done = true;
    });
    while (!done) {
        // The last alternative is the path from SetUp, seen before the thread's first call. A
        // string read half-changed would match none of the three.
        const std::string p = files.getWritablePath();
        ASSERT_TRUE(p == writable / "a/" || p == writable / "b/" || p == writable.path()) << p;
    }
    java.join();
}

TEST(FileUtilsDefaults, WritablePathExistsAndEndsWithSlashBeforeAnyoneSetsIt) {
    FileUtils::getInstance().reset();
    const std::string p = FileUtils::getInstance().getWritablePath();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(p));
    std::error_code ec;
    std::filesystem::remove_all(p, ec);  // the default folder made for this process
    FileUtils::getInstance().reset();
}

TEST_F(FileUtilsTest, ARelativeWritableFolderIsMadeAbsoluteOnce) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(writable.path());
    files.setWritablePath("wrel");
    const std::string expected = std::filesystem::path(writable.path()).lexically_normal().string();
    EXPECT_EQ(files.getWritablePath(), expected + (expected.back() == '/' ? "" : "/") + "wrel/");
    const bool wrote = files.writeStringToFile("saved", "UserDefault.json");
    // Restored before the ASSERT below, which could otherwise return and leave the process in a
    // folder that is about to be deleted.
    std::filesystem::current_path(before);  // the folder stays where it was named
    ASSERT_TRUE(wrote);
    EXPECT_EQ(TempDir::read(writable / "wrel/UserDefault.json"), "saved");
    // Would exist if the relative name had been applied twice.
    EXPECT_FALSE(std::filesystem::exists(writable / "wrel/wrel"));
}

// Run as a child of the next test: makes the default folder, writes in it, says where, and exits.
TEST(FileUtilsDefaults, ChildMakesTheDefaultFolder) {
    if (!std::getenv("FILE_UTILS_EXIT_CHILD")) GTEST_SKIP() << "only as the child of the exit test";
    FileUtils::getInstance().reset();
    const std::string folder = FileUtils::getInstance().getWritablePath();
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile("x", "ccb_images.txt"));
    // The parent test searches the child's output for this line.
    std::printf("default folder: %s\n", folder.c_str());
}

// A process that never set a writable folder leaves nothing in the system's temporary folder.
TEST(FileUtilsDefaults, TheDefaultFolderIsRemovedAtExit) {
    // Keeps a child process from starting children of its own.
    if (std::getenv("FILE_UTILS_EXIT_CHILD")) GTEST_SKIP();
    TempDir temp;
    // popen runs the command through a shell, where /proc/self would not name this program, so the
    // path uses this process's id. TMPDIR moves the child's default folder into temp, where
    // anything left over can be seen.
    const std::string command = "FILE_UTILS_EXIT_CHILD=1 TMPDIR='" + temp.path() + "' /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=FileUtilsDefaults.ChildMakesTheDefaultFolder 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string out;
    char buffer[4096];
    // Reads to the end before pclose, since a child that fills the pipe would block until someone
    // reads it.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, child)) > 0;) out.append(buffer, n);
    ASSERT_EQ(pclose(child), 0) << out;
    const std::string mark = "default folder: " + temp.path();
    // A skipped child test also exits with 0. Finding the printed folder shows that the child did
    // run and used the given TMPDIR.
    ASSERT_NE(out.find(mark), std::string::npos) << out;
    EXPECT_TRUE(FileUtils::getInstance().listFiles(temp.path()).empty()) << out;
}

TEST_F(FileUtilsTest, AWritableFolderThatCannotBeMadeIsLogged) {
    // A regular file stands where a folder is needed, so creating anything below it fails.
    writable.write("a-file", "x");
    engine::Log::clear();
    files.setWritablePath(writable / "a-file/pictures");
    EXPECT_TRUE(engine::Log::contains("writable folder " + writable.path() +
                                      "a-file/pictures/ cannot be created: Not a directory"))
        << (engine::Log::lines().empty() ? std::string("nothing logged") : engine::Log::lines().back());
}
