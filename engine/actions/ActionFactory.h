// The factory pattern shared by the actions: allocate without throwing, init, autorelease, or
// delete and return null.
#pragma once

#include <new>
#include <utility>

namespace engine {

template <class T, class... Args>
T* makeAction(Args&&... args) {
    T* a = new (std::nothrow) T();
    if (a && a->initWithDuration(std::forward<Args>(args)...)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

// Linear interpolation that lands exactly on `to` at t = 1.
template <class V>
V lerpExact(const V& from, const V& to, float t) {
    return t >= 1.0f ? to : from + (to - from) * t;
}

}  // namespace engine
