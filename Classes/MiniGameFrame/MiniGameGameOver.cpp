/*
 * Shows the end-of-game panel and passes the player's confirmation to the game. scene wraps the
 * layer and sets the delegate; init builds the panel, starts its entrance and schedules the
 * interstitial. The OK button leads to actionEndCallback, which calls the delegate first and then
 * closes the panel.
 */
#include "MiniGameFrame/MiniGameGameOver.h"

#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kPanelStartScale = 0.01f;
constexpr float kPanelDelay = 0.01f;
constexpr float kTitleHeightShare = 0.8f;
constexpr float kTextHeightShare = 0.6f;
constexpr float kOkHeightShare = 0.3f;

std::string common(const char* name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace

engine::Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    engine::Scene* holder = engine::Scene::create();
    MiniGameGameOver* layer = create();
    if (!holder || !layer) return nullptr;
    holder->addChild(layer, 1);
    // The delegate is a plain pointer used only when OK is pressed, so it must stay valid as long
    // as the panel is shown.
    layer->setDelegate(delegate);
    return holder;
}

bool MiniGameGameOver::init() {
    VWAD::showAD(false);
    if (!Layer::init()) return false;
    const engine::Size design = MiniGameUtil::designSize();
    _popLayer = MINIGAMEUI::MiniGamePopLayer::create();
    _panel = engine::Sprite::create(common("newpannel.png"));
    engine::Sprite* title = engine::Sprite::create(common("gameOver.png"));
    engine::Sprite* text = engine::Sprite::create(common("newzi.png"));
    _okItem = engine::MenuItemImage::create(common("ok1.png"), common("ok2.png"), this,
                                            &MiniGameGameOver::actionEndCallback);
    // Everything is checked before the first addChild, so a failed init leaves no half-built panel
    // attached.
    if (!_popLayer || !_panel || !title || !text || !_okItem) return false;
    _popLayer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(_popLayer, design);
    addChild(_popLayer);

    _panel->setPosition(design.width / 2, design.height / 2);
    _panel->setScale(kPanelStartScale);
    _popLayer->addChild(_panel);
    const engine::Size size = _panel->getContentSize();
    // Shares are taken of the panel's unscaled size, since its children scale with it: on a panel
    // 400 high the title sits at 320, the text at 240 and the button at 120.
    title->setPosition(0.5f * size.width, kTitleHeightShare * size.height);
    text->setPosition(0.5f * size.width, kTextHeightShare * size.height);
    _panel->addChild(title);
    _panel->addChild(text);
    _okItem->setPosition(0.5f * size.width, kOkHeightShare * size.height);
    engine::Menu* menu = engine::Menu::createWithItem(_okItem);
    menu->setPosition(engine::Vec2::ZERO);
    _panel->addChild(menu);

    // The wait of 0.01 s and the growth of 0.3 s end at about 0.31 s, well before the interstitial
    // is due at 0.7 s.
    _panel->runAction(
        engine::Sequence::create(engine::DelayTime::create(kPanelDelay), engine::ScaleTo::create(kPopSeconds, 1.0f)));
    _popLayer->setOpacity(0);
    _popLayer->runAction(engine::FadeTo::create(kPopSeconds, kDimOpacity));
    // The timer belongs to this layer, so removing the layer with cleanup before the delay is over
    // cancels the request.
    scheduleOnce(&MiniGameGameOver::loadADInterstitial, kInterstitialDelay);
    return true;
}

void MiniGameGameOver::loadADInterstitial(float) { VWAD::showInterstritial(); }

void MiniGameGameOver::actionEndCallback(engine::Ref*) {
    // ToResult runs game code that may release this panel; the guard keeps it alive so that close
    // can still run. Without a delegate, OK just closes the panel.
    engine::RefGuard keep(this);
    playMiniGameEffect(kMiniGameButtonSound);
    if (_delegate) _delegate->ToResult();
    close();
}

void MiniGameGameOver::close() { removeFromParentAndCleanup(true); }
