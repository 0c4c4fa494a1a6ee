// One cloud of the ladder's stair. The prop itself is an invisible cloud picture that only gives
// it a size; a visible cloud wobbles at its centre, and an item or a bomb may sit on top.
//
//   LadderProp::create(bomb, item)   bomb: the bomb cloud; else item 0 none, 1 to 10 that item,
//                                    negative a random item; null when a picture cannot be had
//   propFadeOut()                    a safe landing: the item fades, the cloud dips and comes back
//   getKind()                        0 none, 1 to 10 the item "daoju<kind>.png", 11 the bomb
//   isBomb() / getItemSprite() / getCloudSprite()
//   dynamicValue(x)                  x (the ladder's values are given in its own units)
//
// Random draws, in order: the prop's picture and the visible cloud's picture (plain clouds), then
// the item kind (random items only).
#pragma once

#include "engine/scene/Sprite.h"

class LadderProp : public engine::Sprite {
public:
    static constexpr float kItemFadeSeconds = 0.1f;
    static constexpr float kDipSeconds = 0.05f;
    static constexpr float kDipDepth = 10.0f;
    static constexpr float kWobbleSeconds = 0.1f;
    static constexpr float kBombPulseSeconds = 0.1f;
    static constexpr float kBombPulseScale = 1.2f;

    static LadderProp* create(bool bomb, int item);
    bool initWithKind(bool bomb, int item);

    void propFadeOut();
    int getKind() const { return _kind; }
    bool isBomb() const;
    engine::Sprite* getItemSprite() const { return _item; }
    engine::Sprite* getCloudSprite() const { return _cloud; }
    static float dynamicValue(float x) { return x; }

protected:
    LadderProp() = default;

private:
    bool addCloud(const std::string& picture);
    bool addItem(const std::string& picture);

    engine::Sprite* _item = nullptr;   // a child, or null
    engine::Sprite* _cloud = nullptr;  // a child
    int _kind = 0;
};
