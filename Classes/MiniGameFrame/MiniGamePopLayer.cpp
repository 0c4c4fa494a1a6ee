#include "MiniGameFrame/MiniGamePopLayer.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create() {
    auto* layer = new (std::nothrow) MiniGamePopLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool MiniGamePopLayer::init() {
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return initWithChildren({});
}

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
    for (engine::Node* child : children) {
        if (child) addChild(child);
    }
    return true;
}

void MiniGamePopLayer::closeView(engine::Node*) { removeFromParent(); }

void MiniGamePopLayer::goBackCallBack(engine::Ref*) { removeFromParent(); }

void MiniGamePopLayer::removeFromParent() {
    engine::RefGuard keep(this);
    if (getParent()) removeFromParentAndCleanup(true);
    engine::RefPtr<engine::Node> background = _backgroundSprite;
    if (background && background->getParent()) background->removeFromParentAndCleanup(true);
}

void MiniGamePopLayer::onEnter() {
    LayerColor::onEnter();
    if (_target && _onEnter) _onEnter(this);
}

void MiniGamePopLayer::onExit() {
    LayerColor::onExit();
    if (_target && _onExit) _onExit(this);
}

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
