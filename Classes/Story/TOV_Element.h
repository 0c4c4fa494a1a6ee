// A picture sprite with two flags, shown and has-child. No screen of the game makes one; its fade
// hooks do nothing.
//
//   TOV_Element::spriteWithFileName(file)   null when the picture cannot be loaded
//   setShow / getShow                       true once made
//   setHaveChild / getHaveChild             false once made
//   startFadeout / reduceOpacity / pauseFadeout   no effect
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class TOV_Element : public engine::Sprite {
public:
    static TOV_Element* spriteWithFileName(const std::string& file);
    ~TOV_Element() override = default;

    bool initWithFile(const std::string& file) override;

    void setShow(bool show) { _show = show; }
    bool getShow() const { return _show; }
    void setHaveChild(bool haveChild) { _haveChild = haveChild; }
    bool getHaveChild() const { return _haveChild; }

    void startFadeout() {}
    void reduceOpacity() {}
    void pauseFadeout() {}

private:
    friend class engine::Sprite;
    TOV_Element() = default;

    bool _show = false;
    bool _haveChild = false;
};
