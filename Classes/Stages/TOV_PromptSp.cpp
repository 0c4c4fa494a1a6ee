/*
 * Makes a marker sprite from a picture and offers two endless gestures, a blink and a drag hint;
 * the factory starts neither, so the caller must.
 */
#include "Stages/TOV_PromptSp.h"

#include "StageKit/HomeCareKit.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {
const Vec2 kTopLeft(0, 1);
}

TOV_PromptSp* TOV_PromptSp::spriteWithFileName(const char* file) {
    if (!file) return nullptr;
    TOV_PromptSp* sprite = Sprite::createSubclass<TOV_PromptSp>(file);
    if (sprite) sprite->_shown = true;
    return sprite;
}

void TOV_PromptSp::promptPlayBlinkAnimation() {
    runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(kBlinkInSeconds), DelayTime::create(kBlinkHoldSeconds),
                         FadeOut::create(kBlinkOutSeconds), DelayTime::create(kBlinkRestSeconds))));
}

void TOV_PromptSp::promptPlayMoveAnimaton(const Vec2& from, const Vec2& to) {
    // The new anchor outlasts the gesture, so later positions also place the top-left corner.
    setAnchorPoint(kTopLeft);
    runAction(HomeCareKit::dragHint(from, to));
}
