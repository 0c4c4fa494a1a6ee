// A card of the memory game: a menu item that shows its back until it is turned. A turn narrows
// the card, swaps the picture and widens it again; a turned card is shown for half a second
// before the pair test, and a card turned as the second of a pair that does not match costs a
// point and turns both back. Taps on a card that is face up or turning are the layer's to ignore.
//
//   MiniGameCardItem::createCardItem(normal, selected, disabled, callback)   face down, no partner
//   initSprite()                       face down and selectable, no partner
//   initCardPicType(type) / getPictureType()
//   turnFrontWithPreItem(previous)     turns face up; previous is the pair's first card, or null
//   turnBack()                         turns face down
//   isPair(other)                      same picture type
//   setMismatchListener(fn)            told when this card's pair test fails (before the turn back)
//   getState() / getPartner()          kFaceUp, kFaceDown or kTurning
#pragma once

#include <functional>
#include <string>

#include "engine/scene/MenuItemImage.h"

class MiniGameCardItem : public engine::MenuItemImage {
public:
    static constexpr int kFaceUp = 0;
    static constexpr int kFaceDown = 1;
    static constexpr int kTurning = 2;

    static MiniGameCardItem* createCardItem(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, Callback callback);

    virtual void initSprite();
    void initCardPicType(int type) { _pictureType = type; }
    int getPictureType() const { return _pictureType; }
    void turnFrontWithPreItem(MiniGameCardItem* previous);
    void turnBack();
    bool isPair(const MiniGameCardItem* other) const;
    void setMismatchListener(std::function<void()> listener) { _onMismatch = std::move(listener); }

    int getState() const { return _state; }
    MiniGameCardItem* getPartner() const { return _partner; }

protected:
    MiniGameCardItem() = default;

private:
    void showPicture(const std::string& file);
    void showFace();
    void showBack();
    void faceUpShown();
    void backShown();

    MiniGameCardItem* _partner = nullptr;  // a sibling in the same menu
    int _state = kFaceDown;
    int _pictureType = 0;
    std::function<void()> _onMismatch;
};
