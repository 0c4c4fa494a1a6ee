// A render texture: an off-screen picture that nodes are drawn into, and that can be saved as PNG.
//
//   RenderTexture::create(width, height)    in points; the pixels follow the content scale factor
//   begin() / beginWithClear(colour)        start drawing (the picture starts transparent)
//   visit(node)                             draws the node and its children, the node under its
//                                           own transform as if it sat at the root
//   end()                                   stop drawing
//   clear(colour)
//   saveToFile(name, callback)              writes a PNG with alpha under the writable folder, then
//                                           calls callback(fullPath, written) on the frame loop
//   getCanvas() / getContentSize() / getPixelsWide() / getPixelsHigh() / newImage()
//   RenderTexture::forgetPendingSaves()     the director's reset: waits for the writes in progress
//                                           and drops their callbacks
//
// Drawing happens at once. The save asks the director for a draw; at its draw step the pixels are
// read back and handed to the picture writer's thread, which encodes and writes them, so the frame
// that saves does not wait for them. The callback comes at the hand-over step of a later frame
// (the first after the write is done), always, exactly once, in the order of the saves. A failed
// write leaves no file under the name (no stale picture from before passes for the new one).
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
    static void forgetPendingSaves();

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
