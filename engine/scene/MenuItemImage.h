// A menu item made from picture files: normal, selected and (optionally) disabled.
//
//   MenuItemImage::create(normalFile, selectedFile[, disabledFile], callback)
//   MenuItemImage::create(normalFile, selectedFile, target, &T::member)
//   setNormalSpriteFrame / setSelectedSpriteFrame / setDisabledSpriteFrame(frame)
//
// Null when the normal picture cannot be had (missing, with placeholders off). An empty selected or
// disabled name means none; the same file may serve both states.
#pragma once

#include <string>

#include "engine/scene/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback);
    template <class T>
    static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                                 void (T::*member)(Ref*)) {
        return create(normal, selected, std::string(), bind(target, member));
    }
    bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                       Callback callback);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
