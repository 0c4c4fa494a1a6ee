// Every resource the game's code names has a stand-in: the string literals in Classes/ that end
// in a resource's extension are looked up in resources/standin at that path, or, for names the
// mini-games and their frame use, also under a mini-game folder the code puts in front of them. Names with a number
// filled in at run time are listed below with the stand-ins their first values need.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kClasses = fs::path(GAME_SOURCE_DIR) / "Classes";
const fs::path kStandIn = fs::path(GAME_SOURCE_DIR) / "resources" / "standin";

// Formatted names: the stand-ins that must exist for them (an empty list: the name is not a file
// of the package, such as a downloaded configuration).
const std::map<std::string, std::vector<std::string>> kFormatted = {
    {"%s%d.png", {"MiniGames/UICommon/time_0.png", "ui_gold_1.png", "ui_xsts_gk_1.png"}},
    {"%s/%s/%s.json", {}},
    {"%s/%s/config/%s.json", {}},
    {"%s/%s/config/%s.ver.json", {}},
    {"beidaoju%ld.png", {"MiniGames/JumpLadder/beidaoju1.png"}},
    {"bj%d.png", {"MiniGames/BirdFly/bj3.png", "MiniGames/BirdFly/bj5.png"}},
    {"d%d.png", {"MiniGames/Jump/d1.png", "MiniGames/Sorting/d1.png"}},
    {"daoju%d.png", {"MiniGames/JumpLadder/daoju1.png"}},
    {"delivery_tool_number_%d.png", {"delivery_tool_number_0.png", "delivery_tool_number_9.png"}},
    {"j%d.png", {"MiniGames/Fishing/j2.png", "MiniGames/Fishing/j5.png", "MiniGames/Fishing/j10.png"}},
    {"map_mhg_%d_1.png", {"map_mhg_1_1.png", "map_mhg_6_1.png"}},
    {"map_mhg_%d_2.png", {"map_mhg_1_2.png", "map_mhg_6_2.png"}},
    {"photo_hz_sl_kz_%d.png", {"photo_hz_sl_kz_1.png"}},
    {"photo_hz_sl_lyq_%d.png", {"photo_hz_sl_lyq_1.png"}},
    {"photo_hz_sl_sy_%d.png", {"photo_hz_sl_sy_1.png"}},
    {"photo_hz_sl_xz_%d.png", {"photo_hz_sl_xz_1.png"}},
    {"ui_smt_%d.png", {"ui_smt_2.png", "ui_smt_7.png"}},
    {"ui_smtr_%d.png", {"ui_smtr_1.png"}},
    {"ui_smwz_%d.png", {"ui_smwz_1.png", "ui_smwz_6.png"}},
    {"y%d.png", {"MiniGames/Fishing/y1.png", "MiniGames/Fishing/y16.png"}},
    {"y%d_%d.png", {"MiniGames/Fishing/y11_1.png", "MiniGames/Fishing/y12_4.png"}},
    {"yun%d.png", {"MiniGames/BirdFly/yun1.png", "MiniGames/Jump/yun2.png"}},
    {"yun%ld.png", {"MiniGames/JumpLadder/yun1.png"}},
    {"zanto/%d.png", {"zanto/1.png", "zanto/9.png"}},
    {"zbjm_yf_%d.png", {"zbjm_yf_1.png"}},
    {"zgbb_tool_jc_%d.png", {"zgbb_tool_jc_0.png", "zgbb_tool_jc_9.png"}},
    {"zgbb_tool_sz_%d.png", {"zgbb_tool_sz_0.png", "zgbb_tool_sz_9.png"}},
    {"zhuankuai%d.png", {"MiniGames/BreakOut/zhuankuai1.png"}},
};

std::string withoutComments(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    bool inString = false;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < source.size()) out += source[++i];
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            const size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? source.size() : end + 1;
        } else {
            out += c;
        }
    }
    return out;
}

// name -> the source files that name it
std::map<std::string, std::set<std::string>> namesInCode() {
    static const std::regex kLiteral(R"re("([^"\n]*\.(png|jpg|plist|json|atlas|fnt))")re");
    std::map<std::string, std::set<std::string>> names;
    for (const auto& entry : fs::recursive_directory_iterator(kClasses)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        const std::string code = withoutComments(text.str());
        for (std::sregex_iterator m(code.begin(), code.end(), kLiteral), end; m != end; ++m) {
            names[(*m)[1].str()].insert(fs::relative(entry.path(), kClasses).string());
        }
    }
    return names;
}

std::set<std::string> standIns() {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kStandIn)) {
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), kStandIn).generic_string());
    }
    return files;
}

// Only the mini-games and their frame put a folder in front of a name (MiniGames/<game>/); any
// other code loads the name as it is written.
bool mayHaveFolderInFront(const std::set<std::string>& where) {
    for (const std::string& file : where) {
        if (file.rfind("MiniGames/", 0) != 0 && file.rfind("MiniGameFrame/", 0) != 0) return false;
    }
    return true;
}

bool hasStandIn(const std::set<std::string>& files, const std::string& name, bool folderInFront) {
    if (files.count(name)) return true;
    if (!folderInFront) return false;
    for (const std::string& f : files) {
        if (f.size() > name.size() && f.compare(f.size() - name.size(), name.size(), name) == 0 &&
            f[f.size() - name.size() - 1] == '/' && f.rfind("MiniGames/", 0) == 0)
            return true;
    }
    return false;
}

}  // namespace

TEST(StandInNames, EveryResourceTheCodeNamesHasAStandIn) {
    const auto names = namesInCode();
    ASSERT_GT(names.size(), 300u) << "the scan found the game's resource names";
    const auto files = standIns();
    for (const auto& [name, where] : names) {
        if (name.front() == '.') continue;  // an extension put after a name built at run time
        if (name.find('%') != std::string::npos) {
            auto known = kFormatted.find(name);
            if (known == kFormatted.end()) {
                ADD_FAILURE() << "\"" << name << "\" (" << *where.begin()
                              << ") is filled in at run time: list the stand-ins it needs in kFormatted";
                continue;
            }
            for (const std::string& needed : known->second) {
                EXPECT_TRUE(files.count(needed)) << needed << " for \"" << name << "\" has no stand-in";
            }
            continue;
        }
        EXPECT_TRUE(hasStandIn(files, name, mayHaveFolderInFront(where)))
            << "\"" << name << "\" (" << *where.begin() << ") has no stand-in";
    }
}

TEST(StandInNames, TheListOfFormattedNamesHoldsOnlyNamesTheCodeUses) {
    const auto names = namesInCode();
    for (const auto& [format, needed] : kFormatted) {
        (void)needed;
        EXPECT_TRUE(names.count(format)) << "\"" << format << "\" is no longer in the code";
    }
}

// The frame size of a JPEG file: its segments walked from the start of image to the scan, which
// a frame header (baseline, extended or progressive) must come before. False for a broken chain.
bool jpegFrameSize(const std::string& bytes, int* width, int* height) {
    size_t at = 2;
    bool framed = false;
    while (at + 4 <= bytes.size() && uint8_t(bytes[at]) == 0xFF) {
        const uint8_t marker = uint8_t(bytes[at + 1]);
        const size_t length = size_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
        if (length < 2 || at + 2 + length > bytes.size()) return false;
        if ((marker == 0xC0 || marker == 0xC1 || marker == 0xC2) && length >= 8) {
            *height = int(uint8_t(bytes[at + 5])) << 8 | uint8_t(bytes[at + 6]);
            *width = int(uint8_t(bytes[at + 7])) << 8 | uint8_t(bytes[at + 8]);
            framed = true;
        }
        if (marker == 0xDA) return framed;
        at += 2 + length;
    }
    return false;
}

// A picture holds what its name says: the real art's .jpg files are JPEG, so the stand-ins are too.
TEST(StandInNames, EveryPictureIsTheKindItsNameSays) {
    int jpegs = 0;
    for (const std::string& name : standIns()) {
        const std::string ext = fs::path(name).extension().string();
        if (ext != ".jpg" && ext != ".png") continue;
        std::ifstream in(kStandIn / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (ext == ".png") {
            EXPECT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8), 0) << name << " is not a PNG file";
            continue;
        }
        ++jpegs;
        EXPECT_EQ(bytes.compare(0, 3, "\xff\xd8\xff", 3), 0) << name << " does not start as a JPEG file";
        ASSERT_GE(bytes.size(), 4u) << name;
        EXPECT_EQ(bytes.compare(bytes.size() - 2, 2, "\xff\xd9", 2), 0) << name << " is cut short";
        int width = 0, height = 0;
        EXPECT_TRUE(jpegFrameSize(bytes, &width, &height)) << name << " has no frame before its scan";
        EXPECT_GT(width, 0) << name;
        EXPECT_GT(height, 0) << name;
    }
    EXPECT_GT(jpegs, 0) << "the stand-ins hold the backgrounds the game names as .jpg";
}

TEST(StandInNames, TheScanFindsNamesOutsideCommentsOnly) {
    EXPECT_EQ(withoutComments("a(\"x.png\"); // \"y.png\"\n"), "a(\"x.png\"); \n");
    EXPECT_EQ(withoutComments("/* \"y.png\" */b(\"z.png\")"), "b(\"z.png\")");
    EXPECT_EQ(withoutComments("c(\"http://host/q.png\")"), "c(\"http://host/q.png\")");
}
