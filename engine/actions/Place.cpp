/*
 * Puts the node at a stored position in a single update, whatever progress value is passed in.
 */
#include "engine/actions/Place.h"

#include "engine/actions/InstantFactory.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    Place* a = makeInstant<Place>();
    if (a) a->_position = position;
    return a;
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

}  // namespace engine
