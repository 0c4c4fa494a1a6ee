/*
 * Builds a dialog over a dimming layer, fills in the level that the current game requires, and
 * starts both animations together. All the work is in init, which reads globle_GameId once, so the
 * id has to be set before the pop-up is created. The dialog hangs on the dimming layer and that
 * layer on the pop-up, so close() takes everything away by removing the pop-up alone.
 */
#include "MiniGameFrame/MiniGameLevel.h"

#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kLayerZ = 1;
constexpr float kTitleXShare = 0.5f;
constexpr float kTitleYShare = 0.7f;
constexpr float kLevelXShare = 0.64f;
constexpr float kLevelYShare = 0.39f;
constexpr float kOkXShare = 0.5f;
constexpr float kOkYShare = 0.2f;

std::string common(const std::string& name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace

engine::Scene* MiniGameLevel::scene() {
    engine::Scene* scene = engine::Scene::create();
    MiniGameLevel* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer, kLayerZ);
    return scene;
}

bool MiniGameLevel::init() {
    VWAD::showAD(true);
    if (!MiniGameBaseLayer::init()) return false;
    const engine::Size design = MiniGameUtil::designSize();

    _popLayer = MINIGAMEUI::MiniGamePopLayer::create();
    _dialog = engine::Sprite::create(common("tanchukuang1.png"));
    _levelLabel = MiniGameImageLabelSprite::node();
    _okItem = engine::MenuItemImage::create(common("mok1.png"), common("mok2.png"), this,
                                            &MiniGameLevel::actionEndCallback);
    // These four pieces are used without further tests below, so init fails if one is missing. The
    // title is decoration and may be absent.
    if (!_popLayer || !_dialog || !_levelLabel || !_okItem) return false;
    // With self-dismissal off, closing is left to the OK button.
    _popLayer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(_popLayer, design);
    addChild(_popLayer);

    _dialog->setPosition(design.width / 2, design.height / 2);
    _dialog->setScale(kDialogStartScale);
    _popLayer->addChild(_dialog);
    // Children are placed by shares of the dialog's own size, in its own coordinates, so they grow
    // along with it. On a dialog of 400 by 300 the level starts at 256, 117.
    const engine::Size size = _dialog->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create(common("lzi.png"))) {
        title->setPosition(kTitleXShare * size.width, kTitleYShare * size.height);
        _dialog->addChild(title);
    }

    _levelLabel->mapDigits(common("shuzi2-"));
    _levelLabel->setPosition(kLevelXShare * size.width, kLevelYShare * size.height);
    const int level = miniGameLevelNeeded(globle_GameId);
    if (level == kMiniGameNoLevel) {
        engine::log("mini-game level pop-up: no level listed for game %d", globle_GameId);
    } else {
        // Left alignment keeps the first digit at the same spot whether the level has one digit or
        // two.
        _levelLabel->setTextWithSpace(MiniGameUtil::convertIntToString(level), 0, kMiniGameLabelFromFile,
                                      kMiniGameLabelLeft);
    }
    _dialog->addChild(_levelLabel);

    _okItem->setPosition(kOkXShare * size.width, kOkYShare * size.height);
    engine::Menu* menu = engine::Menu::createWithItem(_okItem);
    menu->setPosition(engine::Vec2::ZERO);
    _dialog->addChild(menu);

    _dialog->runAction(engine::ScaleTo::create(kGrowSeconds, 1.0f));
    // The dimming starts fully clear and takes as long as the dialog's growth, so both settle at
    // the same moment.
    _popLayer->setOpacity(0);
    _popLayer->runAction(engine::FadeTo::create(kGrowSeconds, kDimOpacity));
    scheduleOnce(&MiniGameLevel::loadADInterstitial, kInterstitialDelay);
    return true;
}

void MiniGameLevel::actionEndCallback(engine::Ref*) { close(); }

void MiniGameLevel::close() {
    // A second OK in the same frame finds the pop-up already gone.
    if (getParent()) removeFromParentAndCleanup(true);
}

void MiniGameLevel::loadADInterstitial(float) {}
