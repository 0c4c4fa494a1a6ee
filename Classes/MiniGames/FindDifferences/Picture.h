// One picture of the odd picture grid: a sprite without a picture of its own that holds the
// picture shown as its one child, centred on a point of the play layer. The fades act on the
// child, since opacity does not pass from a node to its children.
//
//   Picture::create(file, centre)   null when the node cannot be made; a missing picture is
//                                   logged and leaves the cell empty but tappable
//   getCentre() / getShown()
//   fadeIn(seconds) / fadeOut(seconds)
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class Picture : public engine::Sprite {
public:
    static Picture* create(const std::string& file, const engine::Vec2& centre);

    const engine::Vec2& getCentre() const { return _centre; }
    engine::Sprite* getShown() const { return _shown; }
    void fadeIn(float seconds);
    void fadeOut(float seconds);

protected:
    Picture() = default;
    bool initWithPicture(const std::string& file, const engine::Vec2& centre);

private:
    engine::Sprite* _shown = nullptr;  // the child
    engine::Vec2 _centre;
};
