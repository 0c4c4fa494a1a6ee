/*
 * Builds an autoreleased image button and hands it out unlocked.
 */
#include "Reserve/JXMenuLockItemImage.h"

#include <new>

JXMenuLockItemImage* JXMenuLockItemImage::createLockItem(const std::string& normal, const std::string& selected,
                                                         const std::string& disabled, Callback callback) {
    auto* item = new (std::nothrow) JXMenuLockItemImage();
    if (!item || !item->initWithFiles(normal, selected, disabled, std::move(callback))) {
        delete item;
        return nullptr;
    }
    // The flag starts as true in a new object; this call is what clears it.
    item->initSprite();
    item->autorelease();
    return item;
}
