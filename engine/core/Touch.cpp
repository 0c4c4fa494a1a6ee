/*
 * Creates touches and advances them one step at a time, so getDelta spans just the last move.
 */
#include "engine/core/Touch.h"

#include <new>

namespace engine {

Touch* Touch::create(int id, const Vec2& location, const Vec2& locationInView) {
    Touch* t = new (std::nothrow) Touch();
    if (!t) return nullptr;
    t->_id = id;
    t->_location = t->_previous = t->_start = location;
    t->_locationInView = t->_previousInView = locationInView;
    t->autorelease();
    return t;
}

void Touch::moveTo(const Vec2& location, const Vec2& locationInView) {
    // Saved before the overwrite, or getDelta would come out zero after each move.
    _previous = _location;
    _previousInView = _locationInView;
    _location = location;
    _locationInView = locationInView;
}

}  // namespace engine
