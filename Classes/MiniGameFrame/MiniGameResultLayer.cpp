/*
 * Builds the challenge result panel and turns a tap on one of its buttons into a scene change.
 * scene stores the play with setPlay before it calls initResultLayer, because the layout reads the
 * scores and the success flag. That flag picks the title image and the menu: Done alone after a
 * win, Quit and Restart after a failure. Done and Quit leave their outcome in miniGameUnlockState
 * and pop the scene, while Restart asks the scene factory for the same game again.
 */
#include "MiniGameFrame/MiniGameResultLayer.h"

#include <new>

#include "AppFrame/GameSharedService.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"

namespace {

// The height shares count from the panel's bottom edge, with everything centred across its width.
// On a panel 400 high the title sits at 348 and the buttons at 80.
constexpr float kTitleShare = 0.87f;
constexpr float kTitleScale = 0.7f;
constexpr float kScoreShare = 0.52f;
constexpr float kHighScoreShare = 0.35f;
constexpr float kTargetShare = 0.69f;
constexpr float kButtonsShare = 0.2f;
constexpr const char* kDigitPrefix = "time_";

std::string common(const char* name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace

engine::Scene* MiniGameResultLayer::scene(int score, int coins, int highScore) {
    engine::Scene* holder = engine::Scene::create();
    MiniGameResultLayer* layer = create();
    if (!holder || !layer) return nullptr;
    layer->setPlay(score, coins, highScore);
    if (!layer->initResultLayer()) return nullptr;
    holder->addChild(layer, 0);
    return holder;
}

bool MiniGameResultLayer::initResultLayer() {
    _panel = engine::Sprite::create(common("ui_jstkt.png"));
    if (!_panel) return false;
    _panel->setPosition(_design.width / 2, _design.height / 2);
    const engine::Size size = _panel->getContentSize();
    auto at = [&size](float heightShare) { return engine::Vec2(0.5f * size.width, heightShare * size.height); };

    // A missing title image is tolerated, while a missing button image further down fails the
    // whole screen, since the player leaves through the buttons.
    if (engine::Sprite* title = engine::Sprite::create(common(isSuccess() ? "success.png" : "failed.png"))) {
        title->setPosition(at(kTitleShare));
        title->setScale(kTitleScale);
        _panel->addChild(title);
    }
    _scoreLabel = makeDigits(kDigitPrefix, MiniGameUtil::shownScore(getScore()), at(kScoreShare));
    _highScoreLabel = makeDigits(kDigitPrefix, getHighScore(), at(kHighScoreShare));
    _targetLabel = makeDigits(kDigitPrefix, targetScore, at(kTargetShare));

    if (isSuccess()) {
        _doneItem = engine::MenuItemImage::create(common("done1.png"), common("done2.png"), this,
                                                  &MiniGameResultLayer::Done);
        if (!_doneItem) return false;
        _menu = engine::Menu::createWithItem(_doneItem);
    } else {
        _quitItem = engine::MenuItemImage::create(common("quit1.png"), common("quit2.png"), this,
                                                  &MiniGameResultLayer::Quit);
        _restartItem = engine::MenuItemImage::create(common("re1.png"), common("re2.png"), this,
                                                     &MiniGameResultLayer::Restart);
        if (!_quitItem || !_restartItem) return false;
        _menu = engine::Menu::create(_quitItem, _restartItem);
        // The negative padding lets the bounds of the two buttons overlap by 30. The menu's scale
        // applies on top of that, so the overlap measures 19.5 on the panel.
        _menu->alignItemsHorizontallyWithPadding(kFailMenuPadding);
        _menu->setScale(kFailMenuScale);
    }
    _menu->setAnchorPoint(engine::Vec2::ZERO);
    _menu->setPosition(at(kButtonsShare));
    _panel->addChild(_menu);
    // Comes last, so a failed build returns before the panel is added to the modal layer.
    popIn();
    return true;
}

void MiniGameResultLayer::Done(engine::Ref*) {
    playMiniGameEffect(kMiniGameButtonSound);
    GameSharedService* shared = GameSharedService::getGameInstance();
    engine::UserDefault& store = engine::UserDefault::getInstance();
    // Level index 3 and people index 1 set "LEVEL_3_MINI_1". The flush comes before popScene, so
    // the flag is already stored when the scene below resumes.
    store.setBoolForKey(miniGameGateKey(shared->getMiniGameLevelIndex(), shared->getPeopleIndex()), true);
    store.flush();
    miniGameUnlockState = kMiniGameUnlockWon;
    engine::Director::getInstance()->popScene();
}

void MiniGameResultLayer::Quit(engine::Ref*) {
    playMiniGameEffect(kMiniGameButtonSound);
    // Writes nothing to the settings, so the gate flag keeps its earlier value.
    miniGameUnlockState = kMiniGameUnlockQuit;
    engine::Director::getInstance()->popScene();
}

void MiniGameResultLayer::Restart(engine::Ref*) {
    playMiniGameEffect(kMiniGameButtonSound);
    // If no scene can be built for the id, the running scene is not replaced and this screen stays
    // up.
    MiniGameSceneFactory::replaceWithGame(getGameId());
}

void MiniGameResultLayer::upLoadData() {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const int gems = store.getIntegerForKey(kGemsKey, 0);
    getCoin = getCoins();
    store.setIntegerForKey(kGemsKey, gems + getCoins());
    store.flush();
}
