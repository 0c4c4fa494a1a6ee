// The paddle. Its per-frame step meets the balls: a ball whose centre is above the paddle's top
// edge bounces back, one that touches it lower down is lost.
//
//   Plate::create(game)   "hengtiao.png"; the game moves it by touch
#pragma once

#include "MiniGames/Protocol/MiniGameActor.h"

class MiniGameBreakOutScene;

namespace BreakOut {

class Plate : public MiniGamePlayProtocol::MiniGameActor {
public:
    static Plate* create(MiniGameBreakOutScene* game);

protected:
    Plate() = default;
    Step stepFrame() override;

private:
    MiniGameBreakOutScene* _game = nullptr;  // the parent
};

}  // namespace BreakOut
