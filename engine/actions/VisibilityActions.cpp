/*
 * Sets or flips the target's visible flag in one update, ignoring the progress value.
 */
#include "engine/actions/VisibilityActions.h"

#include "engine/actions/InstantFactory.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return makeInstant<Show>(); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
FiniteTimeAction* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeInstant<Hide>(); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
FiniteTimeAction* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return makeInstant<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    // Reads the flag when it runs, not at creation, so the outcome depends on what earlier actions
    // left.
    if (_target) _target->setVisible(!_target->isVisible());
}

}  // namespace engine
