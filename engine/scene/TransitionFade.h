// A fade between scenes, handed to Director::replaceScene. The new scene enters at its start;
// the screen fades to the colour over the first half and back over the second; touches are
// ignored until it ends; then the old scene exits and is cleaned up.
//
//   TransitionFade::create(duration, scene[, colour])
//   getInScene() / getOutScene() / getDuration() / getFadeColor()
//   getFadeLevel()      0 (clear) .. 1 (full colour), for the renderer
//   getShownScene()     the old scene in the first half, the new one in the second
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);

    Scene* getInScene() const { return _in.get(); }
    Scene* getOutScene() const { return _out.get(); }
    float getDuration() const { return static_cast<float>(_duration); }
    Color3B getFadeColor() const { return _fadeColor; }
    float getFadeLevel() const;
    Scene* getShownScene() const;
    double getElapsed() const { return _elapsed; }

    // The director's: start with the scene that leaves; advance by dt, true when over.
    void begin(Scene* out);
    bool advance(double dt);
    // Lets go of both scenes once the director has finished the fade.
    void releaseScenes();

protected:
    TransitionFade() = default;

private:
    RefPtr<Scene> _in, _out;
    double _duration = 0;
    double _elapsed = 0;
    Color3B _fadeColor;
};

}  // namespace engine
