// A sprite of a play that moves itself once a frame and may leave the play in its own step
// (a fish that swims off, a brick that breaks). The step says whether the actor stays; leaving
// is done here, after the step has returned, so no step ever touches an actor it removed.
//
//   stepFrame()         the subclass's per-frame work; returns Stay or Leave
//   leavePlay()         removes the actor from its parent with clean-up (also callable by owners)
//   hasLeft()           true once it left; a left actor is never stepped again
//
// The actor starts its per-frame update in init() (every sprite set-up runs it); like every update it waits until
// the actor is in the running scene.
#pragma once

#include "engine/scene/Sprite.h"

namespace MiniGamePlayProtocol {

class MiniGameActor : public engine::Sprite {
public:
    enum class Step { Stay, Leave };

    bool init() override;
    void update(float dt) final;
    void leavePlay();
    bool hasLeft() const { return _left; }

protected:
    MiniGameActor() = default;
    virtual Step stepFrame() = 0;

private:
    bool _left = false;
};

}  // namespace MiniGamePlayProtocol
