// One picture in the sorting game's queue: a node of no picture of its own that holds the
// picture sprite (centred on it) and remembers its kind and the box it belongs in.
//
//   SortActor::create(kind, slot, file)   null when the picture cannot be made
//   getPicture / getKind / getSlot
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class SortActor : public engine::Sprite {
public:
    static SortActor* create(int kind, int slot, const std::string& file);

    engine::Sprite* getPicture() const { return _picture; }
    int getKind() const { return _kind; }
    int getSlot() const { return _slot; }

protected:
    SortActor() = default;

private:
    engine::Sprite* _picture = nullptr;  // a child
    int _kind = 0;
    int _slot = 0;
};
