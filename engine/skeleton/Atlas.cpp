#include "engine/skeleton/Atlas.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace skeleton {

namespace {
struct AtlasError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Comma-separated values after "key:".
std::vector<std::string> splitValues(const std::string& value) {
    std::vector<std::string> out;
    std::stringstream ss(value);
    std::string item;
    while (std::getline(ss, item, ',')) out.push_back(trim(item));
    return out;
}

// Page sizes and coordinates are bounded so that later arithmetic cannot overflow.
constexpr long kMaxCoordinate = 1 << 20;

int parseInt(const std::string& s, int line) {
    if (s.empty()) throw AtlasError("line " + std::to_string(line) + ": missing number");
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < -kMaxCoordinate || v > kMaxCoordinate)
        throw AtlasError("line " + std::to_string(line) + ": bad number '" + s + "'");
    return static_cast<int>(v);
}

void parsePair(const std::string& value, int line, int& a, int& b) {
    auto parts = splitValues(value);
    if (parts.size() < 2) throw AtlasError("line " + std::to_string(line) + ": expected two numbers");
    a = parseInt(parts[0], line);
    b = parseInt(parts[1], line);
}
}  // namespace

class AtlasParser {
public:
    static void parse(Atlas& atlas, const std::string& text, const std::string& dir) {
        std::istringstream in(text);
        std::string raw;
        int lineNo = 0;
        AtlasPage* page = nullptr;
        AtlasRegion* region = nullptr;
        bool pageHasRegions = false;
        while (std::getline(in, raw)) {
            ++lineNo;
            std::string line = trim(raw);
            if (line.empty()) {
                page = nullptr;
                region = nullptr;
                continue;
            }
            size_t colon = line.find(':');
            if (!page) {
                // The first line of a block names the page image.
                atlas._pages.push_back(AtlasPage{});
                page = &atlas._pages.back();
                page->name = line;
                page->path = dir.empty() ? line : dir + "/" + line;
                region = nullptr;
                pageHasRegions = false;
                continue;
            }
            if (colon == std::string::npos) {
                atlas._regions.push_back(AtlasRegion{});
                region = &atlas._regions.back();
                region->name = line;
                region->page = static_cast<int>(atlas._pages.size()) - 1;
                region->index = -1;
                pageHasRegions = true;
                continue;
            }
            std::string key = trim(line.substr(0, colon));
            std::string value = trim(line.substr(colon + 1));
            if (!pageHasRegions) {
                readPageField(*page, key, value, lineNo);
            } else if (region) {
                readRegionField(*region, key, value, lineNo);
            }
        }
        for (auto& p : atlas._pages)
            if (p.width <= 0 || p.height <= 0) sizeFromPicture(p);
        for (auto& r : atlas._regions) computeUvs(r, atlas._pages[r.page]);
    }

private:
    static void sizeFromPicture(AtlasPage& page) {
        const std::string full = FileUtils::getInstance().fullPathForFilename(page.path);
        int width = 0, height = 0;
        if (full.empty() || !Image::readPngSize(full, &width, &height)) {
            logError("atlas: page %s names no size and its picture cannot be read", page.path.c_str());
            return;
        }
        page.width = width;
        page.height = height;
    }

    static void readPageField(AtlasPage& page, const std::string& key, const std::string& value, int line) {
        if (key == "size") {
            parsePair(value, line, page.width, page.height);
            if (page.width < 0 || page.height < 0)
                throw AtlasError("line " + std::to_string(line) + ": negative page size");
        } else if (key == "format") {
            page.format = value;
        } else if (key == "filter") {
            auto parts = splitValues(value);
            if (!parts.empty()) page.minFilter = parts[0];
            page.magFilter = parts.size() > 1 ? parts[1] : page.minFilter;
        } else if (key == "pma") {
            page.premultiplied = value == "true";
        } else if (key == "repeat") {
            page.repeat = value == "x"    ? AtlasRepeat::X
                          : value == "y"  ? AtlasRepeat::Y
                          : value == "xy" ? AtlasRepeat::XY
                                          : AtlasRepeat::None;
        }
    }

    static void readRegionField(AtlasRegion& r, const std::string& key, const std::string& value, int line) {
        if (key == "rotate") {
            r.rotate = value == "true" || value == "90";
        } else if (key == "xy") {
            parsePair(value, line, r.x, r.y);
        } else if (key == "size") {
            parsePair(value, line, r.width, r.height);
            if (r.width < 0 || r.height < 0)
                throw AtlasError("line " + std::to_string(line) + ": negative region size");
            if (r.originalWidth == 0 && r.originalHeight == 0) {
                r.originalWidth = r.width;
                r.originalHeight = r.height;
            }
        } else if (key == "orig") {
            parsePair(value, line, r.originalWidth, r.originalHeight);
            if (r.originalWidth < 0 || r.originalHeight < 0)
                throw AtlasError("line " + std::to_string(line) + ": negative original size");
        } else if (key == "offset") {
            parsePair(value, line, r.offsetX, r.offsetY);
        } else if (key == "index") {
            r.index = parseInt(value, line);
        }
    }

    static void computeUvs(AtlasRegion& r, const AtlasPage& page) {
        if (page.width <= 0 || page.height <= 0) return;  // unknown page size: the renderer uses pixels
        // A rotated region occupies height x width pixels in the page.
        int w = r.rotate ? r.height : r.width;
        int h = r.rotate ? r.width : r.height;
        r.u = static_cast<float>(r.x) / page.width;
        r.v = static_cast<float>(r.y) / page.height;
        r.u2 = static_cast<float>(r.x + w) / page.width;
        r.v2 = static_cast<float>(r.y + h) / page.height;
    }
};

std::unique_ptr<Atlas> Atlas::createFromText(const std::string& text, const std::string& dir, const std::string& name) {
    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    try {
        AtlasParser::parse(*atlas, text, dir);
    } catch (const AtlasError& e) {
        logError("atlas: cannot load %s: %s", name.c_str(), e.what());
        return nullptr;
    }
    if (atlas->_pages.empty()) {
        logError("atlas: cannot load %s: no pages", name.c_str());
        return nullptr;
    }
    return atlas;
}

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logError("atlas: cannot load %s: file not found", path.c_str());
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "" : path.substr(0, slash);
    return createFromText(ss.str(), dir, path);
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const auto& r : _regions)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace skeleton
}  // namespace engine
