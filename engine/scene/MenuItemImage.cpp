/*
 * Makes picture items from file names or sprite frames. Each picture becomes a Sprite and is
 * handed to the base class, which owns the rules for showing and replacing it.
 */
#include "engine/scene/MenuItemImage.h"

#include <new>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// An empty name means no picture for that state.
Sprite* optionalPicture(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    MenuItemImage* item = new (std::nothrow) MenuItemImage();
    if (item && item->initWithFiles(normal, selected, disabled, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                                  Callback callback) {
    // The normal name skips the empty-name test: a null sprite there makes the base init return
    // false, and create then deletes the item and returns null. The other two may be null.
    return initWithNormalSprite(Sprite::create(normal), optionalPicture(selected), optionalPicture(disabled),
                                std::move(callback));
}

// A null sprite changes nothing here, since setNormalImage ignores it.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(Sprite::createWithSpriteFrame(frame)); }

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    // A null sprite here clears the picture instead, and a press then shows the normal one.
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace engine
