// A shell on the sea floor of the fishing game. It fades in, opens after 90 frames (only then
// can it be hooked), lies for its lifetime and fades away unless it is caught; a caught shell
// flies into the boat for 10 points.
//
//   ShellTag::create(scene, lifetime)   picture "beike1.png", transparent, fading in
//   getState / getAge / getLifetime / hasLanded
#pragma once

#include "MiniGames/Protocol/MiniGameActor.h"

class MiniGameFishingScene;

class ShellTag : public MiniGamePlayProtocol::MiniGameActor {
public:
    enum State { Lying = 0, Hooked = 1, Flying = 2, Fading = 3 };

    static ShellTag* create(MiniGameFishingScene* scene, int lifetime);

    int getState() const { return _state; }
    int getAge() const { return _age; }
    int getLifetime() const { return _lifetime; }
    bool hasLanded() const { return _landed; }

protected:
    friend class engine::Sprite;  // createSubclass
    ShellTag() = default;
    Step stepFrame() override;

private:
    Step lie();
    void open();
    void flyToTheBoat();

    MiniGameFishingScene* _scene = nullptr;  // the parent: it outlives its shells
    int _state = Lying;
    int _lifetime = 0;
    int _age = 0;
    bool _landed = false;
};
