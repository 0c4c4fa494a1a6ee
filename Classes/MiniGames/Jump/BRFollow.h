// The camera of the jump game: keeps the figure 0.4 of the window from the bottom while it climbs
// (never below the world's floor nor above its 100 screens) and drags the sky and the backdrop
// along at a quarter of the world's speed.
//
//   BRFollow::create(figure, worldRect)      run by the play layer
//   initWithTarget(figure, worldRect)        the follow point is (window width / 2, height x 0.4)
//   step(dt)                                 the play layer's place, then the sky's and backdrop's
//   setBackdrops(sky, backdrop)              either may be null
//
// With a world rectangle the layer's x is the figure's x held between the side boundaries (a
// world one window wide fixes it at 0) and its y the follow point minus the figure's y, held
// between the top and bottom boundaries.
#pragma once

#include "engine/actions/Follow.h"

class BRFollow : public engine::Follow {
public:
    static BRFollow* create(engine::Node* figure, const engine::Rect& worldRect);
    bool initWithTarget(engine::Node* figure, const engine::Rect& worldRect) override;
    void step(double dt) override;

    void setBackdrops(engine::Node* sky, engine::Node* backdrop);
    engine::Node* getSky() const { return _sky.get(); }
    engine::Node* getBackdrop() const { return _backdrop.get(); }

protected:
    BRFollow() = default;

private:
    engine::RefPtr<engine::Node> _sky;
    engine::RefPtr<engine::Node> _backdrop;
};
