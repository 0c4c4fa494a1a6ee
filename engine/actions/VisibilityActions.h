// Instant changes of a node's visibility.
//
//   Show::create()              visible            reverse(): Hide
//   Hide::create()              invisible          reverse(): Show
//   ToggleVisibility::create()  the other one
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    FiniteTimeAction* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    FiniteTimeAction* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return ToggleVisibility::create(); }
};

}  // namespace engine
