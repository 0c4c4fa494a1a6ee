// Helpers for the frame's scenario tests: find a screen's layer in a scene, tap a menu item
// where it is drawn, and step whole seconds.
#pragma once

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

template <class T>
T* findLayer(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (engine::Node* child : root->getChildren()) {
        if (T* hit = findLayer<T>(child)) return hit;
    }
    return nullptr;
}

inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

inline int framesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
