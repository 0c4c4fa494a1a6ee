// Instantly puts the node at a position.
//
//   Place::create(position)
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return Place::create(_position); }

private:
    Vec2 _position;
};

}  // namespace engine
