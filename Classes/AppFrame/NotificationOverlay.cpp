#include "AppFrame/NotificationOverlay.h"

#include "AppFrame/GameSharedService.h"
#include "engine/base/Log.h"

#include <limits>

void NotificationOverlay::raiseToTop(engine::Node* node) {
    if (!node) return;
    node->setGlobalZOrder(std::numeric_limits<float>::max());
    for (engine::Node* child : node->getChildren()) raiseToTop(child);
}

engine::Node* NotificationOverlay::open() {
    _holder = engine::Node::create();
    return _holder.get();
}

bool NotificationOverlay::attach(int localZOrder) {
    engine::Node* root = GameSharedService::getGameInstance()->getNotificationRootNode();
    if (!_holder) return false;
    if (!root) {
        engine::log("overlay: no notification node, nothing shown");
        _holder.reset();
        return false;
    }
    raiseToTop(_holder.get());
    _holder->onEnter();
    root->addChild(_holder.get(), localZOrder);
    return true;
}

bool NotificationOverlay::isUp() const {
    engine::Node* root = GameSharedService::getGameInstance()->getNotificationRootNode();
    return _holder && root && _holder->getParent() == root;
}

void NotificationOverlay::close() {
    if (!_holder) return;
    engine::RefPtr<engine::Node> holder = _holder;
    _holder.reset();
    holder->removeAllChildren();
    if (holder->isRunning()) holder->onExit();
    holder->removeFromParent();
}
