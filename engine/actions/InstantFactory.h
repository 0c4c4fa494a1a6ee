// The factory of the argument-less instant actions.
#pragma once

#include <new>

namespace engine {

template <class T>
T* makeInstant() {
    T* a = new (std::nothrow) T();
    if (a) a->autorelease();
    return a;
}

}  // namespace engine
