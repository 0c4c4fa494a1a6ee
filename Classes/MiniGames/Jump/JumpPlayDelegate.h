// What the figure, the pads and the clouds ask of the jump game's scene object. The scene
// implements it; the others reach it through their play layer (the scene is its ancestor).
//
//   playState()            the scene's state: 0 playing (also under the tap overlay), 1 over,
//                          2 game-over panel shown
//   figureClimbed(y)       the figure stands at y: the score follows the greatest height
//   figureFellTooFar()     the figure fell more than a screen: the play is over
#pragma once

class JumpPlayDelegate {
public:
    virtual int playState() const = 0;
    virtual void figureClimbed(float y) = 0;
    virtual void figureFellTooFar() = 0;

protected:
    ~JumpPlayDelegate() = default;
};
