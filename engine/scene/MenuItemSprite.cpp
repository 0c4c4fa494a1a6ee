/*
 * Keeps up to three pictures as child nodes and shows one of them. The picture setters swap
 * children through replaceImage, and every change of picture, press or enabled state ends in
 * updateShownImage, which alone decides what is visible.
 */
#include "engine/scene/MenuItemSprite.h"

#include <new>

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItemSprite* item = new (std::nothrow) MenuItemSprite();
    if (item && item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback) {
    // The normal picture is the fallback for the other states, so init fails without it, before
    // any child is attached.
    if (!normal || !initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Without this return, the node would be added again and then removed as the old picture.
    if (image == slot) return;
    if (image) {
        // addChild refuses a node that has a parent. Detaching without clean-up keeps the
        // picture's actions and schedules.
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        addChild(image);
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        // setOpacity reaches only the pictures present at the time, so a newcomer takes the
        // current value here.
        image->setOpacity(_opacity);
    }
    if (slot) removeChild(slot, true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return;
    replaceImage(_normal, image);
    // The content size sets the touch area and the anchor offset, so it must follow the picture.
    setContentSize(image->getContentSize());
    updateShownImage();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image);
    updateShownImage();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabled, image);
    updateShownImage();
}

void MenuItemSprite::updateShownImage() {
    Node* shown = _normal;
    // An item disabled while pressed, with no disabled picture, shows the normal one: the selected
    // picture also needs the item enabled.
    if (!_enabled && _disabled) shown = _disabled;
    else if (_enabled && _selected && _selectedImage) shown = _selectedImage;
    for (Node* image : {_normal, _selectedImage, _disabled})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateShownImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateShownImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShownImage();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {_normal, _selectedImage, _disabled})
        if (image) image->setOpacity(opacity);
}

}  // namespace engine
