/*
 * Shifts a node's colour channel by channel from the colour it has at the start. TintTo works out
 * each channel's difference from its target colour, while TintBy uses signed steps given at
 * creation. Both go through one helper that rounds and limits the result.
 */
#include "engine/actions/TintActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
uint8_t channel(float from, float delta, float t) {
    // The clamp must come before the cast, or the value would wrap: 250 plus a step of 20 is 270,
    // which gives 255 here but would become 14.
    return static_cast<uint8_t>(std::clamp(std::lround(from + delta * t), 0L, 255L));
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return makeAction<TintTo>(duration, r, g, b);
}

bool TintTo::initWithDuration(float duration, uint8_t r, uint8_t g, uint8_t b) {
    ActionInterval::initWithDuration(duration);
    _to = Color3B(r, g, b);
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    // Ends on the stored colour directly, with no arithmetic involved.
    if (t >= 1.0f) {
        _target->setColor(_to);
        return;
    }
    _target->setColor(Color3B(channel(_from.r, float(_to.r) - _from.r, t), channel(_from.g, float(_to.g) - _from.g, t),
                              channel(_from.b, float(_to.b) - _from.b, t)));
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return makeAction<TintBy>(duration, dr, dg, db);
}

bool TintBy::initWithDuration(float duration, int16_t dr, int16_t dg, int16_t db) {
    ActionInterval::initWithDuration(duration);
    _dr = dr;
    _dg = dg;
    _db = db;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (_target)
        _target->setColor(Color3B(channel(_from.r, _dr, t), channel(_from.g, _dg, t), channel(_from.b, _db, t)));
}

FiniteTimeAction* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts back.
    return TintBy::create(getDuration(), static_cast<int16_t>(-_dr), static_cast<int16_t>(-_dg),
                          static_cast<int16_t>(-_db));
}

}  // namespace engine
