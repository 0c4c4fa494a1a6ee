/*
 * Turns a card over as a timed sequence of actions whose callbacks swap the picture and settle the
 * state. Both turns set kTurning at once and reach kFaceUp or kFaceDown only in the last callback.
 * The pair test runs at the end of the second card's turn, through its pointer to the first.
 */
#include "MiniGames/CardMemory/MiniGameCardItem.h"

#include <new>

#include "MiniGames/CardMemory/CardMemoryRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace CardMemory;

MiniGameCardItem* MiniGameCardItem::createCardItem(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, Callback callback) {
    MiniGameCardItem* p = new (std::nothrow) MiniGameCardItem();
    if (p && p->initWithFiles(normal, selected, disabled, std::move(callback))) {
        p->initSprite();
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

void MiniGameCardItem::initSprite() {
    _state = kFaceDown;
    _partner = nullptr;
}

bool MiniGameCardItem::isPair(const MiniGameCardItem* other) const {
    return other && other->_pictureType == _pictureType;
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* previous) {
    // Set before the actions start, so a tap during the turn already finds a card that is not face
    // down.
    _state = kTurning;
    _partner = previous;
    // Passing the current height scale to both steps leaves the height alone. The turn takes 0.3 +
    // 0.3 seconds and the pause 0.5, so kFaceUp comes after about 1.1 seconds.
    const float sy = getScaleY();
    runAction(Sequence::create(ScaleTo::create(kHalfFlipSeconds, kNarrowScale, sy),
                               CallFunc::create(this, &MiniGameCardItem::showFace),
                               ScaleTo::create(kHalfFlipSeconds, 1.0f, sy), DelayTime::create(kFaceUpSeconds),
                               CallFunc::create(this, &MiniGameCardItem::faceUpShown)));
}

void MiniGameCardItem::turnBack() {
    _state = kTurning;
    const float sy = getScaleY();
    runAction(Sequence::create(
        ScaleTo::create(kHalfFlipSeconds, kNarrowScale, sy), CallFunc::create(this, &MiniGameCardItem::showBack),
        ScaleTo::create(kHalfFlipSeconds, 1.0f, sy), CallFunc::create(this, &MiniGameCardItem::backShown)));
}

void MiniGameCardItem::showPicture(const std::string& file) {
    Sprite* normal = Sprite::create(file);
    Sprite* selected = Sprite::create(file);
    // Both sprites must exist before either is set, so a missing picture leaves the card with its
    // old images.
    if (!normal || !selected) {
        logError("memory cards: no picture %s", file.c_str());
        return;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
}

void MiniGameCardItem::showFace() { showPicture(cardFacePicture(_pictureType)); }
void MiniGameCardItem::showBack() { showPicture(cardBackPicture()); }

// Only the second card of a pair has a partner, so the pair is tested once.
void MiniGameCardItem::faceUpShown() {
    _state = kFaceUp;
    if (!_partner || isPair(_partner)) return;
    if (_onMismatch) _onMismatch();
    _partner->turnBack();
    turnBack();
}

void MiniGameCardItem::backShown() { _state = kFaceDown; }
