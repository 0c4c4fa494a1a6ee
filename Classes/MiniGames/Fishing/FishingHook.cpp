/*
 * Runs a small state machine for the fishing line: it swings between two limits, stretches outward
 * after cast() and shortens again until the hook is back at rest height. Each step() changes the
 * angle or the line scale for the current state, then place() writes both to the sprites, so the
 * hook sprite's position doubles as the input of the next step.
 */
#include "MiniGames/Fishing/FishingHook.h"

#include "MiniGames/Fishing/FishingRules.h"
#include "engine/scene/Sprite.h"

using namespace Fishing;

namespace {
const engine::Vec2 kTopCentre(0.5f, 1.0f);
}

FishingHook::FishingHook(engine::Sprite* line, engine::Sprite* hook, const engine::Vec2& pivot, int sizeFactor,
                         float width)
    : _line(line),
      _hook(hook),
      _pivot(pivot),
      _hookSize(hook->getContentSize()),
      _lineHeight(line->getContentSize().height),
      _width(width),
      _s(sizeFactor),
      _lineScale(kRestLineScale),
      _reelSpeed(static_cast<float>(sizeFactor)) {
    _restY = _pivot.y - kRestLineScale * _lineHeight;
    _line->setAnchorPoint(kTopCentre);
    _hook->setAnchorPoint(kTopCentre);
    _line->setPosition(_pivot);
    _line->setScaleY(_lineScale);
    _hook->setPosition(_pivot.x, _restY);
}

bool FishingHook::cast() {
    if (isOut()) return false;
    // Remembered so that the swing goes on in the same direction once the reel is in.
    _swingBeforeCast = _state;
    _state = Casting;
    return true;
}

void FishingHook::takeCatch(float reelSpeed) {
    _hasCatch = true;
    _state = Reeling;
    _reelSpeed = reelSpeed;
}

bool FishingHook::step() {
    bool reeledIn = false;
    // Read before this frame's move, so the edge and rest tests below see where the last step left
    // the hook.
    const engine::Vec2 at = _hook->getPosition();
    switch (_state) {
        case SwingingUp:
            _angle += kSwingStep;
            if (_angle >= kSwingLimit) _state = SwingingDown;
            break;
        case SwingingDown:
            _angle -= kSwingStep;
            if (_angle <= -kSwingLimit) _state = SwingingUp;
            break;
        case Casting:
            _lineScale += _reelSpeed;
            if (at.x < 0 || at.x > _width || at.y < 0) _state = Reeling;
            break;
        case Reeling:
            _lineScale -= _reelSpeed;
            // The height is compared, not the length: at 60 degrees the cosine is 0.5, so the reel
            // ends once the scale is below 50, while straight down it has to fall below 25.
            if (at.y > _restY) {
                // The line keeps the length it has now; only the swing and the speed come back.
                _state = _swingBeforeCast;
                _reelSpeed = static_cast<float>(_s);
                _hasCatch = false;
                reeledIn = true;
            }
            break;
    }
    place();
    return reeledIn;
}

void FishingHook::place() {
    _line->setRotation(_angle);
    _line->setScaleY(_lineScale);
    _hook->setPosition(_pivot + hookOffset(_lineHeight * _lineScale, _angle));
    _hook->setRotation(_angle);
}

engine::Vec2 FishingHook::hookPosition() const { return _hook->getPosition(); }

engine::Rect FishingHook::hookBox() const { return _hook->getBoundingBox(); }
