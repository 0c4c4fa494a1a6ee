// A brick of the wall. Each playing frame it looks for the first ball (in the order the balls were
// made) that touches it: the ball turns back, the brick may let an item fall, breaks and scores.
// Untouched by a ball, a flying rocket breaks it (and nothing falls).
//
//   Brick::create(game, picture)   "zhuankuai<n>.png"
//   CreateProp()                   the item drop of a brick broken by a ball
//   HitRockrt()                    whether a flying rocket touches it
#pragma once

#include <string>

#include "MiniGames/Protocol/MiniGameActor.h"

class MiniGameBreakOutScene;

namespace BreakOut {

class Brick : public MiniGamePlayProtocol::MiniGameActor {
public:
    static Brick* create(MiniGameBreakOutScene* game, const std::string& picture);

    void CreateProp();
    bool HitRockrt() const;

protected:
    Brick() = default;
    Step stepFrame() override;

private:
    MiniGameBreakOutScene* _game = nullptr;  // the parent
};

}  // namespace BreakOut
