/*
 * Fills the result panel and carries out what its buttons ask for. scene() stores the play's
 * numbers first, then initResultLayer turns them into pictures and digits and lets the panel pop
 * in while the layer behind it darkens. A prop record in MiniGameSharedService switches both the
 * display and Quit from practice to prize mode. The button handlers ignore taps until the frame
 * counter kept by the base class has passed kReadyFrames.
 */
#include "MiniGameFrame/MiniGameResult.h"

#include <new>

#include "AppFrame/GameDataService.h"
#include "MiniGameFrame/MiniGameBoxScene.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSharedService.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kTitleShare = 0.85f;
constexpr float kScoreTitleShare = 0.75f;
constexpr float kScoreShare = 0.6f;
constexpr float kSecondTitleShare = 0.52f;
constexpr float kSecondShare = 0.38f;
constexpr float kDoneShare = 0.23f;
constexpr int kPrizeBoxes = 1;
constexpr int kPrizeBoxZ = 10;

std::string common(const char* name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace

engine::Scene* MiniGameResult::scene(int score, int coins, int highScore) {
    engine::Scene* holder = engine::Scene::create();
    MiniGameResult* layer = create();
    if (!holder || !layer) return nullptr;
    // Has to come before initResultLayer, which reads the score, the high score and the success
    // flag while building the labels.
    layer->setPlay(score, coins, highScore);
    if (!layer->initResultLayer()) return nullptr;
    holder->addChild(layer, 0);
    return holder;
}

bool MiniGameResult::initResultLayer() {
    _panel = engine::Sprite::create(common("resultBar.png"));
    _doneItem = engine::MenuItemImage::create(common("done1.png"), common("done2.png"), this, &MiniGameResult::Quit);
    if (!_panel || !_doneItem) return false;
    _panel->setPosition(_design.width / 2, _design.height / 2);
    const engine::Size size = _panel->getContentSize();
    const bool prize = MiniGameSharedService::getGameInstance()->getPropInfoNode() != nullptr;
    // Centres a child across the panel at a share of its height: on a 500 by 600 panel, 0.85 gives
    // (250, 510).
    auto at = [&size](float heightShare) { return engine::Vec2(0.5f * size.width, heightShare * size.height); };

    if (prize) {
        if (engine::Sprite* title = engine::Sprite::create(common(isSuccess() ? "success.png" : "failed.png"))) {
            title->setPosition(at(kTitleShare));
            _panel->addChild(title);
        }
    }
    if (engine::Sprite* scoreTitle = engine::Sprite::create(common("score.png"))) {
        scoreTitle->setPosition(at(kScoreTitleShare));
        _panel->addChild(scoreTitle);
    }
    // Practice digits are white; in a prize play both numbers are green after a success and red
    // after a failure.
    const char* digits = !prize ? "whiteNumber_" : (isSuccess() ? "greenNumber_" : "redNumber_");
    _scoreLabel = makeDigits(digits, MiniGameUtil::shownScore(getScore()), at(kScoreShare));
    if (engine::Sprite* secondTitle = engine::Sprite::create(common(prize ? "targetscore.png" : "hs.png"))) {
        secondTitle->setPosition(at(kSecondTitleShare));
        _panel->addChild(secondTitle);
    }
    _secondLabel = makeDigits(digits, prize ? targetScore : getHighScore(), at(kSecondShare));

    _doneItem->setPosition(at(kDoneShare));
    engine::Menu* menu = engine::Menu::createWithItem(_doneItem);
    menu->setPosition(engine::Vec2::ZERO);
    _panel->addChild(menu);
    // The panel gets its parent only here, so this must run once _panel exists.
    popIn();
    getPopLayer()->setColor(engine::Color3B::BLACK);
    getPopLayer()->setOpacity(0);
    // Takes as long as the panel's growth, so both finish together; 150 of 255 leaves the scene
    // behind visible at about 41 percent.
    getPopLayer()->runAction(engine::FadeTo::create(kPopSeconds, kDimOpacity));
    return true;
}

void MiniGameResult::Quit(engine::Ref*) {
    // Being ready isn't enough: update() sets the counter back at that moment, so the second test
    // holds taps off for two more frames.
    if (!isReady() || getFrameCounter() <= kReadyFrames) return;
    playMiniGameEffect(kMiniGameButtonSound);
    const bool prize = MiniGameSharedService::getGameInstance()->getPropInfoNode() != nullptr;
    if (!prize || !isSuccess()) {
        engine::Director::getInstance()->popScene();
        return;
    }
    // A won prize play: the result gives way to the prize box on the game's own scene.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // Built before the result is removed, so that a failure can still fall back to popping the
    // scene.
    engine::Scene* box = MiniGameBoxScene::scene(kPrizeBoxes);
    if (!running || !box) {
        engine::logError("mini-game result: no prize box, back to the hub");
        engine::Director::getInstance()->popScene();
        return;
    }
    // This may release the layer, so the line after it uses only locals and a constant.
    removeFromParentAndCleanup(true);
    running->addChild(box, kPrizeBoxZ);
}

void MiniGameResult::initGameOver() {
    _gameOverPicture = engine::Sprite::create(common("gameOver.png"));
    if (!_gameOverPicture) return;
    _gameOverPicture->setPosition(_design.width / 2, _design.height / 2);
    _gameOverPicture->setScale(kGameOverStartScale);
    // Grows from 0.3 to 1.2 in 1 s, then fades in 0.5 s. The dimming below runs alongside and is
    // complete after 0.5 s, while the picture is still growing.
    _gameOverPicture->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kGameOverGrowSeconds, kGameOverEndScale), engine::FadeOut::create(kGameOverFadeSeconds)));
    getPopLayer()->addChild(_gameOverPicture);
    getPopLayer()->setOpacity(0);
    getPopLayer()->runAction(engine::FadeTo::create(kGameOverFadeSeconds, kDimOpacity));
}

void MiniGameResult::Restart(engine::Ref*) {
    if (getFrameCounter() <= kReadyFrames) return;
    playMiniGameEffect(kMiniGameButtonSound);
    // Credits the coins while this result still holds them, before the scene is replaced.
    upLoadData();
    MiniGameSceneFactory::replaceWithGame(getGameId());
}

// Adds to the saved balance on every call: 500 with 30 coins becomes 530, and a second call makes
// it 560. The global getCoin is overwritten with this play's coins, not increased.
void MiniGameResult::upLoadData() {
    GameDataService* data = GameDataService::getGameInstance();
    const int balance = data->getCurrentCoins();
    getCoin = getCoins();
    data->setCurrentCoins(balance + getCoins());
}

void MiniGameResult::QuitAndLevelUp(engine::Ref*) {
    if (!isReady() || getFrameCounter() <= kReadyFrames) return;
    playMiniGameEffect(kMiniGameButtonSound);
    // The coins are handed over separately here and the balance is left unchanged, unlike in
    // upLoadData.
    GameDataService::getGameInstance()->setCurrentMiniGameGetCoins(getCoins());
    engine::Director* director = engine::Director::getInstance();
    director->popScene();
    director->popScene();
    getCoin = 0;
    // Posted last, so observers find the coins stored, both scenes popped and getCoin at zero.
    engine::NotificationCenter::getInstance()->postNotification(kLevelUpNotification);
}
