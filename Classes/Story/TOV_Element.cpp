/*
 * Loads a picture into a sprite of this type, and starts its two flags afresh once that succeeds.
 */
#include "Story/TOV_Element.h"

TOV_Element* TOV_Element::spriteWithFileName(const std::string& file) {
    return engine::Sprite::createSubclass<TOV_Element>(file);
}

bool TOV_Element::initWithFile(const std::string& file) {
    if (!engine::Sprite::initWithFile(file)) return false;
    _show = true;
    _haveChild = false;
    return true;
}
