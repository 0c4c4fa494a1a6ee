#include "Reserve/UI_DialogKit.h"

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "engine/actions/Actions.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace UI_DialogKit {

const char* const kClickSound = "sub_button.mp3";

namespace {
constexpr int kDigits = 10;
constexpr const char* kCoinsKey = "My_Coins";
}  // namespace

float shadeBottom() {
    const Size window = Director::getInstance()->getWinSize();
    if (window.width <= 0) return 0;
    return kSizeDevice.height - kSizeDevice.width * window.height / window.width;
}

Modal shadedModal(float fadeSeconds) { return shadedModal(fadeSeconds, Director::getInstance()->getWinSize()); }

Modal shadedModal(float fadeSeconds, const Size& shadeSize) {
    Modal modal;
    modal.layer = JXUI::JXPopLayer::create();
    if (!modal.layer) return {};
    modal.layer->setIsSelfDismiss(false);
    modal.shade = LayerColor::create(Color4B(0, 0, 0, 0), shadeSize.width, shadeSize.height);
    if (!modal.shade) return {};
    modal.shade->setPosition(0, shadeBottom());
    modal.shade->runAction(FadeTo::create(fadeSeconds, kShadeOpacity));
    modal.layer->addChild(modal.shade);
    return modal;
}

Vec2 boardCentre() { return Vec2(kSizeDevice.width * kBoardX, kSizeDevice.height * kBoardY); }

void popIn(Node* board) {
    if (!board) return;
    board->setScale(kBoardStartScale);
    board->runAction(ScaleTo::create(kBoardPopSeconds, 1.0f));
}

void playClick() { AudioEngine::getInstance().playEffect(kClickSound, false, 1.0f, 0.0f, 1.0f); }

KLImageLabelSpriteFormated* numberedDigits(const char* prefix, const std::string& text, const Vec2& pictureAnchor) {
    KLImageLabelSpriteFormated* label =
        KLImageLabelSpriteFormated::create(kKLImageLabelFromFile, kKLImageLabelLeft, 0, 0);
    if (!label) return nullptr;
    for (int d = 0; d < kDigits; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        const std::string picture = StringUtils::format("%s%d.png", prefix, d + 1);
        label->mapTextWithImageName(digit.c_str(), picture.c_str());
    }
    label->setAnchorPoint(pictureAnchor);
    label->setText(text);
    return label;
}

int storedCoins() { return UserDefault::getInstance().getIntegerForKey(kCoinsKey, 0); }

}  // namespace UI_DialogKit
