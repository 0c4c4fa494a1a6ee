// Small files for tests: PNG pictures of a given size and a throw-away resource root.
//
//   writePng(path, w, h, colour)           a picture of one colour (straight RGBA), folders made
//   writePng(path, w, h, pixelFn)          pixelFn(x, y) gives each pixel, y down from the top row
//   TempResourceRoot                       a fresh folder set as FileUtils' resource root, with a
//                                          "writable/" folder inside set as the writable folder;
//                                          FileUtils is reset and the folder removed afterwards
//     path() / writablePath()
//     addPng(name, w, h, colour or pixelFn)   the full path of the new picture
//     addFile(name, content)
//   operator<< for Color3B / Color4B       readable colours in test failures
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/base/Geometry.h"
#include "support/TempDir.h"

namespace fixtures {

using PixelFn = std::function<engine::Color4B(int x, int y)>;

bool writePng(const std::string& path, int width, int height, const engine::Color4B& color);
bool writePng(const std::string& path, int width, int height, const PixelFn& pixel);

class TempResourceRoot {
public:
    TempResourceRoot();
    ~TempResourceRoot();
    TempResourceRoot(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(const TempResourceRoot&) = delete;

    const std::string& path() const { return _path; }
    std::string writablePath() const { return _path + "writable/"; }
    std::string addPng(const std::string& name, int width, int height, const engine::Color4B& color) const;
    std::string addPng(const std::string& name, int width, int height, const PixelFn& pixel) const;
    std::string addFile(const std::string& name, const std::string& content) const;

private:
    TempDir _folder;  // removed, with all in it, after the body of the destructor
    std::string _path;
};

}  // namespace fixtures

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Color3B& c) {
    return os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
}  // namespace engine
