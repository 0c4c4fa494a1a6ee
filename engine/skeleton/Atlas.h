// Texture atlas in the skeleton tool's text format: pages (one image each) holding named regions.
//
//   Atlas::createFromFile(path)          read and parse a file; null and one log line on failure
//   Atlas::createFromText(text, dir, n)  parse text; page file names are resolved against dir
//
// A page without a size line takes its size from its picture (found through the search paths),
// so its regions still get texture coordinates. "pma: true" marks a page whose picture was saved
// with premultiplied alpha.
//   Atlas::findRegion(name)              a region by name (first match), or null
//   pages() / regions()                  everything that was read
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace skeleton {

enum class AtlasRepeat { None, X, Y, XY };

struct AtlasPage {
    std::string name;  // image file name as written
    std::string path;  // name resolved against the atlas's folder
    int width = 0, height = 0;
    std::string format = "RGBA8888";
    std::string minFilter = "Linear", magFilter = "Linear";
    AtlasRepeat repeat = AtlasRepeat::None;
    bool premultiplied = false;
};

struct AtlasRegion {
    std::string name;
    int page = 0;                               // index into Atlas::pages()
    int x = 0, y = 0, width = 0, height = 0;    // packed rectangle in page pixels, unrotated size
    int originalWidth = 0, originalHeight = 0;  // size before whitespace was stripped
    int offsetX = 0, offsetY = 0;               // where the packed rectangle sits inside the original
    int index = -1;
    bool rotate = false;                 // stored turned 90 degrees counter-clockwise in the page
    float u = 0, v = 0, u2 = 0, v2 = 0;  // texture coordinates of the packed rectangle, v down
};

class Atlas {
public:
    static std::unique_ptr<Atlas> createFromFile(const std::string& path);
    static std::unique_ptr<Atlas> createFromText(const std::string& text, const std::string& dir,
                                                 const std::string& name);
    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<AtlasPage>& pages() const { return _pages; }
    const std::vector<AtlasRegion>& regions() const { return _regions; }

private:
    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
    friend class AtlasParser;
};

}  // namespace skeleton
}  // namespace engine
