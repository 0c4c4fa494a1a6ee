// A render texture: an off-screen picture that nodes are drawn into, and that can be saved as PNG.
//
//   RenderTexture::create(width, height)    in points; the pixels follow the content scale factor
//   begin() / beginWithClear(colour)        start drawing (the picture starts transparent)
//   visit(node)                             draws the node and its children, the node under its
//                                           own transform as if it sat at the root
//   end()                                   stop drawing
//   clear(colour)
//   saveToFile(name, callback)              writes a PNG with alpha under the writable folder in the
//                                           next drawn frame, then calls callback(fullPath, written)
//   getCanvas() / getContentSize() / getPixelsWide() / getPixelsHigh() / newImage()
//
// Drawing happens at once; the save asks the director for a draw and writes at its draw step, so
// the callback always comes later, on the frame loop, and always comes. A failed write leaves no
// file under the name (no stale picture from before passes for the new one).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Canvas;
class Image;
class Node;

class RenderTexture : public Ref {
public:
    using SaveCallback = std::function<void(const std::string& fullPath, bool written)>;

    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(const Color4B& color);
    void visit(Node* node);
    void end();
    void clear(const Color4B& color);
    bool isDrawing() const { return _drawing; }

    void saveToFile(const std::string& name, SaveCallback callback);

    Canvas& getCanvas() { return *_canvas; }
    Size getContentSize() const { return _size; }
    int getPixelsWide() const;
    int getPixelsHigh() const;
    Image newImage() const;

private:
    RenderTexture() = default;
    bool init(int width, int height);
    void writeNow(const std::string& name, const SaveCallback& callback);

    Size _size;
    std::unique_ptr<Canvas> _canvas;
    bool _drawing = false;
};

}  // namespace engine
