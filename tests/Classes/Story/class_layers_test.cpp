// The folders of Classes/ are layers (docs/game.md): a file includes only its own folder and the
// folders below it. Every source of the game is read and each include of a game folder checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Folders on one level may not include each other.
const std::map<std::string, int> kLevel = {
    {"AppFrame", 0}, {"MiniGameFrame", 1}, {"MiniGames", 2}, {"Reserve", 2},
    {"StageKit", 3}, {"Story", 4},         {"Stages", 5},
};

bool mayInclude(const std::string& from, const std::string& to) {
    return from == to || kLevel.at(to) < kLevel.at(from);
}

}  // namespace

TEST(ClassLayers, NoGameFileIncludesAFolderAboveItsOwn) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(GAME_SOURCE_DIR) / "Classes";
    const std::regex include(R"re(^\s*#\s*include\s*"(?:Classes/)?([A-Za-z]+)/)re");
    int filesRead = 0;
    std::vector<std::string> upward;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        const std::string folder = fs::relative(path, root).begin()->string();
        ASSERT_TRUE(kLevel.count(folder)) << "a game folder with no layer: " << folder;
        ++filesRead;
        std::ifstream in(path);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include) || !kLevel.count(m[1])) continue;
            if (!mayInclude(folder, m[1]))
                upward.push_back(fs::relative(path, root).string() + ":" + std::to_string(n) + " " + line);
        }
    }
    ASSERT_GT(filesRead, 0) << "the game's sources were not found under " << root;
    EXPECT_TRUE(upward.empty()) << ::testing::PrintToString(upward);
}
