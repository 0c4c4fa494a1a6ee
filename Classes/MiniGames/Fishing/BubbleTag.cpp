/*
 * Takes a bubble from rising to bursting: stepFrame watches for _top, swaps the rise for a fade,
 * then counts frames until it reports Leave.
 */
#include "MiniGames/Fishing/BubbleTag.h"

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Fishing/FishingRules.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace Fishing;

BubbleTag* BubbleTag::create() { return Sprite::createSubclass<BubbleTag>(MiniGameUtil::getFishingPath("pao.png")); }

void BubbleTag::startRising(float rise) {
    runAction(RepeatForever::create(MoveBy::create(kBubbleRiseSeconds, Vec2(0, rise))));
}

BubbleTag::Step BubbleTag::stepFrame() {
    if (_state == Rising) {
        if (getPositionY() >= _top) {
            // The rise repeats forever and would carry the bubble on during the fade.
            stopAllActions();
            runAction(FadeOut::create(kBubbleFadeSeconds));
            _state = Bursting;
        }
        return Step::Stay;
    }
    return ++_counter >= kBubbleGoneFrames ? Step::Leave : Step::Stay;
}
