// Helpers for the frame's scenario tests: find a screen's layer in a scene, tap a menu item
// where it is drawn, and step whole seconds.
#pragma once

#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/NodeCentre.h"

template <class T>
T* findLayer(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (engine::Node* child : root->getChildren()) {
        if (T* hit = findLayer<T>(child)) return hit;
    }
    return nullptr;
}

// Every node of the subtree that is a T, in drawing-tree order (the root first).
template <class T>
std::vector<T*> findAll(engine::Node* root) {
    std::vector<T*> out;
    if (!root) return out;
    if (auto* hit = dynamic_cast<T*>(root)) out.push_back(hit);
    for (engine::Node* child : root->getChildren()) {
        for (T* n : findAll<T>(child)) out.push_back(n);
    }
    return out;
}

// How many nodes of the subtree are a T.
template <class T>
int countNodes(engine::Node* root) {
    return static_cast<int>(findAll<T>(root).size());
}

inline int framesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
