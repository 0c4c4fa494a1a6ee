/*
 * Builds the shaded modal layer for pop-ups and works out how far the shade must shift when the
 * frame's aspect differs from the design's.
 */
#include "Stages/StagePopUpKit.h"

#include "AppFrame/JXPopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace StagePopUpKit {

float aspectBottom() {
    Director* director = Director::getInstance();
    const Size design = director->getWinSize();
    const Size frame = director->getFrameSize();
    // A 1000 x 2000 design in a 500 x 1200 frame gives 2000 - 2400 = -400; a frame without width
    // gives 0.
    return frame.width > 0 ? design.height - design.width * frame.height / frame.width : 0;
}

JXUI::JXPopLayer* shadedModalLayer(float fadeSeconds, float bottom) {
    JXUI::JXPopLayer* modal = JXUI::JXPopLayer::create();
    if (!modal) return nullptr;
    modal->setIsSelfDismiss(false);
    const Size window = Director::getInstance()->getWinSize();
    // Starts fully clear so that the fade has something to raise.
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 0), window.width, window.height);
    if (!shade) return nullptr;
    shade->setPosition(0, bottom);
    shade->runAction(FadeTo::create(fadeSeconds, kShadeOpacity));
    modal->addChild(shade);
    return modal;
}

}  // namespace StagePopUpKit
