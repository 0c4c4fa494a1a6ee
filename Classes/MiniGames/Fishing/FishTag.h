// One fish of the fishing game. It swims across the water at its own speed, is hooked when the
// hook's box meets its box, follows the hook while it is reeled in, then flies into the boat
// and scores. Whoever leaves (off the far edge, or into the boat) is replaced by a new fish.
//
//   FishTag::create(scene, kind)   picture "y<kind>.png"; null when the picture is missing
//   swim(speed)                    signed: positive swims right (the picture is mirrored)
//   becomeBonus(picture)           the bonus look "y<picture>_1..4.png" and its speed
//   getKind / isBonus / getSpeed / getCatchState / hasLanded
#pragma once

#include "MiniGames/Protocol/MiniGameActor.h"

class MiniGameFishingScene;

class FishTag : public MiniGamePlayProtocol::MiniGameActor {
public:
    enum CatchState { Swimming = 0, Hooked = 1, Flying = 2 };

    static FishTag* create(MiniGameFishingScene* scene, int kind);

    void swim(float speed);
    void becomeBonus(int picture);

    int getKind() const { return _kind; }
    bool isBonus() const { return _bonus; }
    float getSpeed() const { return _speed; }
    int getCatchState() const { return _catchState; }
    bool hasLanded() const { return _landed; }

protected:
    friend class engine::Sprite;  // createSubclass
    FishTag() = default;
    Step stepFrame() override;

private:
    void takeTheHook();
    void flyToTheBoat();

    MiniGameFishingScene* _scene = nullptr;  // the parent: it outlives its fish
    int _kind = 1;
    bool _bonus = false;
    float _speed = 0;
    int _catchState = Swimming;
    bool _landed = false;
};
