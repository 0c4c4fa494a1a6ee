/*
 * Builds the touch-swallowing layer beneath an overlay and, in its longest create, a whole dialog
 * on it: background, title strip, up to two buttons and an icon. Plain create goes through init,
 * which turns touch on and then hands over to initWithChildren; the variants taking children call
 * initWithChildren directly and so set up no touch. A touch, a title button and closeView all
 * close the layer through removeFromParent, which also takes down a background that hangs on the
 * scene instead of the layer.
 */
#include "MiniGameFrame/MiniGamePopLayer.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create(engine::Node* child) { return create(std::vector<engine::Node*>{child}); }

MiniGamePopLayer* MiniGamePopLayer::create(const std::vector<engine::Node*>& children) {
    auto* layer = new (std::nothrow) MiniGamePopLayer();
    if (layer && layer->initWithChildren(children)) {
        layer->autorelease();
        return layer;
    }
    // Reached when allocation or initialisation failed; deleting a null pointer does nothing, so
    // both cases share this line.
    delete layer;
    return nullptr;
}

MiniGamePopLayer* MiniGamePopLayer::create(const std::string& background, engine::Node* scene,
                                           const std::string& titleBackground, const std::string& firstNormal,
                                           const std::string& firstSelected, const std::string& secondNormal,
                                           const std::string& secondSelected, const std::string& icon) {
    MiniGamePopLayer* layer = create();
    if (!layer) return nullptr;
    const engine::Size design = MiniGameUtil::designSize();
    if (!background.empty()) {
        if (engine::Sprite* sprite = engine::Sprite::create(background)) {
            layer->setBackgroundSprite(sprite);
            if (scene) {
                // On a scene the picture covers the whole window, whatever its shape.
                const engine::Size win = engine::Director::getInstance()->getWinSize();
                sprite->setPosition(win.width / 2, win.height / 2);
                sprite->setScale(MiniGameUtil::calculateFillScaleTimes(design));
                // The sprite becomes a child of the scene, not of the layer, so removing the layer
                // alone would leave it on screen. The reference stored by setBackgroundSprite is
                // what lets removeFromParent find it.
                scene->addChild(sprite);
            } else {
                sprite->setPosition(design.width / 2, design.height / 2);
                layer->addChild(sprite);
            }
        }
    }
    // The buttons are children of the strip, and addTitleButton uses _titleBackground unchecked,
    // so they are added only once the strip has loaded.
    if (!titleBackground.empty() && layer->setTitleBackground(titleBackground)) {
        if (!firstNormal.empty()) layer->addTitleButton(firstNormal, firstSelected, false);
        if (!secondNormal.empty()) layer->addTitleButton(secondNormal, secondSelected, true);
    }
    if (!icon.empty()) layer->setIcon(icon);
    return layer;
}

void MiniGamePopLayer::addTitleButton(const std::string& normal, const std::string& selected, bool atRight) {
    auto* item = engine::MenuItemImage::create(normal, selected, this, &MiniGamePopLayer::goBackCallBack);
    // Leaving here keeps self-dismiss as it was, so a dialog that gets no button still closes at
    // the first touch.
    if (!item) return;
    const float halfWidth = item->getContentSize().width / 2;
    // The right button is measured from the design width, not the strip's own width. On a 640 wide
    // design a 100 wide button is centred at 590 on the right and at 50 on the left, flush with
    // the edge each time.
    const float x = atRight ? MiniGameUtil::designSize().width - halfWidth : halfWidth;
    item->setPosition(x, _titleBackground->getContentSize().height / 2);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Vec2::ZERO);
    _titleBackground->addChild(menu);
    // A dialog with buttons closes through them, not through any touch.
    setIsSelfDismiss(false);
}

engine::Sprite* MiniGamePopLayer::setTitleBackground(const std::string& picture) {
    if (_titleBackground) {
        _titleBackground->removeFromParentAndCleanup(true);
        _titleBackground = nullptr;
        _icon = nullptr;  // it went with the old strip
    }
    engine::Sprite* strip = engine::Sprite::create(picture);
    if (!strip) return nullptr;
    strip->setAnchorPoint(engine::Vec2(0, 1));
    strip->setPosition(0, MiniGameUtil::designSize().height);
    addChild(strip);
    _titleBackground = strip;
    return strip;
}

void MiniGamePopLayer::setIcon(const std::string& picture) {
    if (!_titleBackground) return;
    if (_icon) {
        _icon->removeFromParentAndCleanup(true);
        _icon = nullptr;
    }
    engine::Sprite* icon = engine::Sprite::create(picture);
    if (!icon) return;
    const engine::Size strip = _titleBackground->getContentSize();
    icon->setPosition(strip.width / 2, strip.height / 2);
    _titleBackground->addChild(icon);
    _icon = icon;
}

bool MiniGamePopLayer::init() {
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return initWithChildren({});
}

// Puts every field back to its default before adding the children, so the target, selectors, title
// and background have to be set after this call. Null entries in the list are skipped; a list
// holding nothing else gives an empty layer.
bool MiniGamePopLayer::initWithChildren(const std::vector<engine::Node*>& children) {
    if (!LayerColor::init()) return false;
    const engine::Size design = MiniGameUtil::designSize();
    _backgroundSprite.reset(nullptr);
    _touchFrame = engine::Rect(0, design.height, design.width, design.height);
    _unTouchFrame = engine::Rect(-design.width, -design.height, 0, 0);
    _selfDismiss = true;
    _target.reset(nullptr);
    _onExit = nullptr;
    _onEnter = nullptr;
    _touched = false;
    _titleBackground = nullptr;
    _icon = nullptr;
    for (engine::Node* child : children) {
        if (child) addChild(child);
    }
    return true;
}

void MiniGamePopLayer::closeView(engine::Node*) { removeFromParent(); }

void MiniGamePopLayer::goBackCallBack(engine::Ref*) { removeFromParent(); }

void MiniGamePopLayer::removeFromParent() {
    // The parent may hold the last reference, and the background is still read from a member after
    // the layer has been detached. The guard keeps the layer alive until this method returns.
    engine::RefGuard keep(this);
    if (getParent()) removeFromParentAndCleanup(true);
    engine::RefPtr<engine::Node> background = _backgroundSprite;
    if (background && background->getParent()) background->removeFromParentAndCleanup(true);
}

void MiniGamePopLayer::onEnter() {
    LayerColor::onEnter();
    // The selector runs only while a target is set, and it receives the layer, not the target.
    // Setting the selector alone has no effect; onExit follows the same rule.
    if (_target && _onEnter) _onEnter(this);
}

void MiniGamePopLayer::onExit() {
    LayerColor::onExit();
    if (_target && _onExit) _onExit(this);
}

// A hidden ancestor hides the layer although the layer's own flag stays true, so the whole parent
// chain is checked. Otherwise an invisible overlay would go on claiming touches.
bool MiniGamePopLayer::isShownWithAncestors() const {
    for (const engine::Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool MiniGamePopLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (!isShownWithAncestors()) return false;
    _touched = true;
    if (_selfDismiss) {
        // Nothing of the layer is touched after this: it may be gone.
        removeFromParent();
    }
    return true;
}

void MiniGamePopLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void MiniGamePopLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void MiniGamePopLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

}  // namespace MINIGAMEUI
