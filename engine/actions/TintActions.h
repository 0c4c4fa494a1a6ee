// Tinting a node's colour (its own; it does not pass to children).
//
//   TintTo::create(duration, r, g, b)
//   TintBy::create(duration, dr, dg, db)    signed steps; reverse(): TintBy(-d)
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool initWithDuration(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _from, _to;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool initWithDuration(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    int16_t _dr = 0, _dg = 0, _db = 0;
    Color3B _from;
};

}  // namespace engine
