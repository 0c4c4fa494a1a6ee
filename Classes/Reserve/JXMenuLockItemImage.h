// An image button with a lock flag. The flag is cleared when the button is made; nothing reads it.
//
//   JXMenuLockItemImage::createLockItem(normal, selected, disabled, callback)   null without a picture
//   initSprite()        clears the lock flag
//   isLocked()
#pragma once

#include <string>

#include "engine/scene/MenuItemImage.h"

class JXMenuLockItemImage : public engine::MenuItemImage {
public:
    static JXMenuLockItemImage* createLockItem(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, Callback callback);
    virtual void initSprite() { _locked = false; }
    bool isLocked() const { return _locked; }

protected:
    JXMenuLockItemImage() = default;

private:
    bool _locked = true;
};
