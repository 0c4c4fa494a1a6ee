/*
 * Writes test files to disk and points the engine's FileUtils at a temporary folder for as long as
 * a TempResourceRoot lives. Both picture forms end in the per-pixel writePng, and the addPng
 * methods prefix the root's path to the name. FileUtils is shared by the process, so two roots
 * alive at once would disturb each other.
 */
#include "support/Fixtures.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace fixtures {

namespace fs = std::filesystem;

bool writePng(const std::string& path, int width, int height, const engine::Color4B& color) {
    return writePng(path, width, height, [&color](int, int) { return color; });
}

bool writePng(const std::string& path, int width, int height, const PixelFn& pixel) {
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * engine::Image::kBytesPerPixel);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            // Rows follow one another without gaps: at width 4, pixel (1, 2) has index 2 * 4 + 1 =
            // 9, times the bytes per pixel.
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * engine::Image::kBytesPerPixel];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    // The error code keeps a bare file name, whose parent path is empty, from throwing.
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    engine::Image image;
    return image.initWithPixels(width, height, std::move(rgba)) && image.saveToFile(path);
}

TempResourceRoot::TempResourceRoot() : _folder("engine-resources"), _path(_folder.path()) {
    fs::create_directories(writablePath());
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(_path);
    files.setWritablePath(writablePath());
}

// The body runs before the members are destroyed, so FileUtils lets go of the folder before it is
// removed.
TempResourceRoot::~TempResourceRoot() { engine::FileUtils::getInstance().reset(); }

std::string TempResourceRoot::addPng(const std::string& name, int width, int height, const engine::Color4B& color) const {
    const std::string full = _path + name;
    return writePng(full, width, height, color) ? full : std::string();
}

std::string TempResourceRoot::addPng(const std::string& name, int width, int height, const PixelFn& pixel) const {
    const std::string full = _path + name;
    return writePng(full, width, height, pixel) ? full : std::string();
}

std::string TempResourceRoot::addFile(const std::string& name, const std::string& content) const {
    const fs::path full = _path + name;
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(full, std::ios::binary) << content;
    return full.string();
}

}  // namespace fixtures
