/*
 * Keeps the clock of a fade and derives from it the fade strength and the scene to draw. create
 * stores the new scene, begin supplies the leaving one and zeroes the clock, and advance moves it
 * on until the duration is reached.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    if (!scene) {
        logError("transition: fade to a null scene");
        return nullptr;
    }
    TransitionFade* t = new (std::nothrow) TransitionFade();
    if (!t || !t->init()) {
        delete t;
        return nullptr;
    }
    t->_in = scene;
    t->_duration = std::max(0.0f, duration);
    t->_fadeColor = color;
    t->autorelease();
    return t;
}

float TransitionFade::getFadeLevel() const {
    if (_duration <= 0) return 0;
    const double half = _duration / 2;
    // Rises to 1 at the midpoint and falls again: over 2 seconds, 0.5 gives 0.5, 1 gives 1 and 1.5
    // gives 0.5.
    const double level = _elapsed < half ? _elapsed / half : 1.0 - (_elapsed - half) / half;
    return static_cast<float>(std::clamp(level, 0.0, 1.0));
}

Scene* TransitionFade::getShownScene() const {
    if (!_out || _elapsed + kTimeTolerance >= _duration / 2) return _in.get();
    return _out.get();
}

void TransitionFade::begin(Scene* out) {
    _out = out;
    _elapsed = 0;
}

bool TransitionFade::advance(double dt) {
    _elapsed += dt;
    return _elapsed + kTimeTolerance >= _duration;
}

void TransitionFade::releaseScenes() {
    _in.reset();
    _out.reset();
}

}  // namespace engine
