/*
 * Parses the text description of a bitmap font into glyph, kerning and page tables, and shares
 * each parsed font through a process-wide map keyed by full path. load() resolves the name, looks
 * in the map and, on a miss, has parse() fill a new font before storing it. parse() splits each
 * line into key=value fields and takes numbers only through a range-checked reader, so the tables
 * hold bounded values. Callers get shared pointers to const: the lookups change nothing, and a
 * font dropped by clearCache() lives on for whoever still holds it.
 */
#include "engine/scene/LabelBitmapFont.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// Page pictures and glyph rectangles are bounded like any picture.
constexpr long kMaxValue = 1 << 16;
// Page ids run from 0 to 63, which also bounds the page table that parse() sizes from the highest
// id.
constexpr int kMaxPages = 64;

// Guards gCache only; a font is parsed without holding it.
std::mutex gCacheMutex;
std::map<std::string, std::shared_ptr<const LabelBitmapFont>> gCache;

// key=value pairs of one line; a quoted value may hold spaces.
std::map<std::string, std::string> fieldsOf(const std::string& line, std::string* tag) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpace = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    const size_t tagStart = i;
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    *tag = line.substr(tagStart, i - tagStart);
    // A word without '=' is passed over and the scan goes on; a key that appears twice keeps its
    // last value.
    while (i < n) {
        skipSpace();
        const size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        const std::string key = line.substr(keyStart, i - keyStart);
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            // Quotes have no escape: the value ends at the next quote, or at the end of the line
            // if none follows. So file="my font.png" gives my font.png.
            const size_t close = line.find('"', i + 1);
            const size_t end = close == std::string::npos ? n : close;
            value = line.substr(i + 1, end - i - 1);
            i = end == n ? n : end + 1;
        } else {
            const size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// Succeeds only if the whole value is a decimal number from low to kMaxValue: "12px" fails on the
// trailing text, "70000" on the limit of 65536. On failure *out is left untouched, so the caller's
// default stands.
bool number(const std::map<std::string, std::string>& f, const char* key, long low, long* out) {
    const auto it = f.find(key);
    if (it == f.end()) return false;
    // strtol reports overflow through errno and does not clear it on success, so an older error
    // would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    if (end == it->second.c_str() || *end != '\0' || errno != 0 || v < low || v > kMaxValue) return false;
    *out = v;
    return true;
}

}  // namespace

std::shared_ptr<const LabelBitmapFont> LabelBitmapFont::load(const std::string& fntFile) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(fntFile);
    if (full.empty()) {
        logError("label: bitmap font %s not found", fntFile.c_str());
        return nullptr;
    }
    {
        // The lock ends with this block, so reading the file and loading pages do not hold up
        // other lookups. Two threads that miss together each parse the font, and the later store
        // replaces the earlier.
        std::lock_guard<std::mutex> lock(gCacheMutex);
        const auto it = gCache.find(full);
        if (it != gCache.end()) return it->second;
    }
    auto font = std::shared_ptr<LabelBitmapFont>(new LabelBitmapFont());
    const size_t slash = full.find_last_of('/');
    // The trailing slash stays, so a page's file name can be appended directly: "fonts/a.fnt"
    // gives "fonts/".
    const std::string folder = slash == std::string::npos ? "" : full.substr(0, slash + 1);
    // A font that fails to parse is not stored, so the next load of the same name reads the file
    // again.
    if (!font->parse(FileUtils::getInstance().getStringFromFile(full), folder, fntFile)) return nullptr;
    std::lock_guard<std::mutex> lock(gCacheMutex);
    gCache[full] = font;
    return font;
}

void LabelBitmapFont::clearCache() {
    std::lock_guard<std::mutex> lock(gCacheMutex);
    gCache.clear();
}

bool LabelBitmapFont::parse(const std::string& text, const std::string& folder, const std::string& name) {
    std::istringstream in(text);
    std::string line, tag;
    std::map<int, std::string> pageFiles;
    int skipped = 0;
    while (std::getline(in, line)) {
        const auto f = fieldsOf(line, &tag);
        long a = 0, b = 0, c = 0;
        if (tag == "common") {
            // The lower limit of 1 means that a height of 0 after the loop can only mean no valid
            // one was given.
            if (number(f, "lineHeight", 1, &a)) _lineHeight = static_cast<float>(a);
            if (number(f, "base", 0, &b)) _base = static_cast<float>(b);
        } else if (tag == "page") {
            const auto file = f.find("file");
            if (number(f, "id", 0, &a) && a < kMaxPages && file != f.end() && !file->second.empty())
                pageFiles[static_cast<int>(a)] = file->second;
        } else if (tag == "char") {
            BitmapGlyph g;
            long id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, page = 0;
            // All eight fields are required. Only the offsets and the advance may be negative.
            const bool ok = number(f, "id", 0, &id) && number(f, "x", 0, &x) && number(f, "y", 0, &y) &&
                            number(f, "width", 0, &w) && number(f, "height", 0, &h) &&
                            number(f, "xoffset", -kMaxValue, &xo) && number(f, "yoffset", -kMaxValue, &yo) &&
                            number(f, "xadvance", -kMaxValue, &adv);
            // The page may be left out, which means page 0, but one that is given must be valid.
            if (!ok || (f.count("page") && (!number(f, "page", 0, &page) || page >= kMaxPages))) {
                ++skipped;
                continue;
            }
            g = {static_cast<int>(x),  static_cast<int>(y),  static_cast<int>(w),   static_cast<int>(h),
                 static_cast<int>(xo), static_cast<int>(yo), static_cast<int>(adv), static_cast<int>(page)};
            // A repeated id replaces the earlier glyph.
            _glyphs[static_cast<uint32_t>(id)] = g;
        } else if (tag == "kerning") {
            // A malformed pair is dropped without being counted in skipped, which covers glyph
            // lines only.
            if (number(f, "first", 0, &a) && number(f, "second", 0, &b) && number(f, "amount", -kMaxValue, &c))
                _kerning[{static_cast<uint32_t>(a), static_cast<uint32_t>(b)}] = static_cast<int>(c);
        }
    }
    if (_lineHeight <= 0) {
        logError("label: bitmap font %s has no line height", name.c_str());
        return false;
    }
    if (skipped > 0) logError("label: bitmap font %s: %d malformed glyph lines skipped", name.c_str(), skipped);
    int pageCount = 0;
    // The table is indexed by page id, so gaps keep empty slots: ids 0 and 2 give three entries,
    // with entry 1 null.
    for (const auto& p : pageFiles) pageCount = std::max(pageCount, p.first + 1);
    _pages.resize(static_cast<size_t>(pageCount));
    for (const auto& p : pageFiles)
        _pages[static_cast<size_t>(p.first)] = TextureCache::getInstance()->addImage(folder + p.second);
    return true;
}

// The pointer leads into this font's own table, so it must not outlive the font.
const BitmapGlyph* LabelBitmapFont::glyph(uint32_t codepoint) const {
    const auto it = _glyphs.find(codepoint);
    return it == _glyphs.end() ? nullptr : &it->second;
}

// The order of the pair matters: an entry for (A, V) says nothing about (V, A).
int LabelBitmapFont::kerning(uint32_t first, uint32_t second) const {
    const auto it = _kerning.find({first, second});
    return it == _kerning.end() ? 0 : it->second;
}

// A glyph may name a page id that no page line declared, so an index past the table gives null, as
// does a gap within it.
const Texture2D* LabelBitmapFont::page(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return nullptr;
    return _pages[static_cast<size_t>(index)].get();
}

}  // namespace engine
