/*
 * Hands out an autoreleased empty slot, or null when allocation fails.
 */
#include "MiniGames/WhackBoo/whackSelectState.h"

#include <new>

whackSelectState* whackSelectState::create() {
    whackSelectState* s = new (std::nothrow) whackSelectState();
    if (s) s->autorelease();
    return s;
}
