#include "AppFrame/ShadedModal.h"

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace ShadedModal {

float bottom() {
    const Size window = Director::getInstance()->getWinSize();
    if (window.width <= 0) return 0;
    return kSizeDevice.height - kSizeDevice.width * window.height / window.width;
}

Modal create(float fadeSeconds, const Size& shadeSize, float shadeBottom) {
    Modal modal;
    modal.layer = JXUI::JXPopLayer::create();
    if (!modal.layer) return {};
    modal.layer->setIsSelfDismiss(false);
    modal.shade = LayerColor::create(Color4B(0, 0, 0, 0), shadeSize.width, shadeSize.height);
    if (!modal.shade) return {};
    modal.shade->setPosition(0, shadeBottom);
    modal.shade->runAction(FadeTo::create(fadeSeconds, kOpacity));
    modal.layer->addChild(modal.shade);
    return modal;
}

Modal create(float fadeSeconds) { return create(fadeSeconds, Director::getInstance()->getWinSize(), bottom()); }

}  // namespace ShadedModal
