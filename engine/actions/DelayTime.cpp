/*
 * Only construction is here; the waiting is ActionInterval's time count.
 */
#include "engine/actions/DelayTime.h"

#include "engine/actions/ActionFactory.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return makeAction<DelayTime>(duration); }

}  // namespace engine
