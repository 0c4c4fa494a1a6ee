// The camera of the flight: keeps the bird a quarter of the window from the left edge (never
// moving the view up or down inside the world's height) and drags the backdrop along at a
// quarter of the ground's speed.
//
//   BirdFollow::create(bird, worldRect)      run by the play layer
//   initWithTarget(bird, worldRect)          the follow point is (window width / 4, height / 2)
//   step(dt)                                 the play layer's place, then the backdrop's
//   setMiddleLayer(layer) / getMiddleLayer()
#pragma once

#include "engine/actions/Follow.h"
#include "engine/scene/Node.h"

class BirdFollow : public engine::Follow {
public:
    static BirdFollow* create(engine::Node* followed, const engine::Rect& worldRect);
    bool initWithTarget(engine::Node* followed, const engine::Rect& worldRect) override;
    void step(double dt) override;

    void setMiddleLayer(engine::Node* layer) { _middleLayer = layer; }
    engine::Node* getMiddleLayer() const { return _middleLayer.get(); }

protected:
    BirdFollow() = default;

private:
    engine::RefPtr<engine::Node> _middleLayer;
};
