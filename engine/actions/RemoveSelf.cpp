/*
 * Detaches the target from its parent in one update, passing on the clean-up choice made at
 * creation.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/actions/InstantFactory.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = makeInstant<RemoveSelf>();
    if (a) a->_cleanup = cleanup;
    return a;
}

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

}  // namespace engine
