/*
 * Creates the listeners of each kind, already autoreleased, so a caller that wants to keep one has
 * to retain it or register it.
 */
#include <new>

#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"

namespace engine {

namespace {
// Passes null through, because new (std::nothrow) returns null when memory runs out; create() then
// returns null too.
template <class T>
T* autoreleased(T* p) {
    if (p) p->autorelease();
    return p;
}
}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new (std::nothrow) EventListenerTouchOneByOne());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new (std::nothrow) EventListenerTouchAllAtOnce());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new (std::nothrow) EventListenerKeyboard());
}

EventListenerAcceleration* EventListenerAcceleration::create(Handler fn) {
    EventListenerAcceleration* l = autoreleased(new (std::nothrow) EventListenerAcceleration());
    // The handler is moved in only if there is a listener to hold it.
    if (l) l->onAcceleration = std::move(fn);
    return l;
}

}  // namespace engine
