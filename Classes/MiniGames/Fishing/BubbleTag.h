// A decoration bubble of the fishing game: it rises in steps from below the screen and bursts
// (fades out) once it reaches its top, then goes.
//
//   BubbleTag::create()       picture "pao.png"
//   setTop(y)                 where it bursts (its picture's height is known once it is made)
//   startRising(rise)         from where it was placed, by `rise` every 0.5 s
//   getState / getTop
#pragma once

#include "MiniGames/Protocol/MiniGameActor.h"

class BubbleTag : public MiniGamePlayProtocol::MiniGameActor {
public:
    enum State { Rising = 0, Bursting = 1 };

    static BubbleTag* create();
    void startRising(float rise);
    void setTop(float y) { _top = y; }

    int getState() const { return _state; }
    float getTop() const { return _top; }

protected:
    friend class engine::Sprite;  // createSubclass
    BubbleTag() = default;
    Step stepFrame() override;

private:
    int _state = Rising;
    int _counter = 0;
    float _top = 0;
};
