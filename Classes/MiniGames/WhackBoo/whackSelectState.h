// One slot of a whack wave: the type asked for (kWhackNoType when the slot is empty) and whether
// an item has been sent for it yet.
//
//   whackSelectState::create()       an empty slot, not taken
//   clear()                          empty and not taken again
//   type / taken                     plain fields
#pragma once

#include "MiniGames/WhackBoo/WhackTypes.h"
#include "engine/base/Ref.h"

class whackSelectState : public engine::Ref {
public:
    static whackSelectState* create();
    void clear() {
        type = kWhackNoType;
        taken = false;
    }
    bool isEmpty() const { return type == kWhackNoType; }

    whackType type = kWhackNoType;
    bool taken = false;

protected:
    whackSelectState() = default;
};
