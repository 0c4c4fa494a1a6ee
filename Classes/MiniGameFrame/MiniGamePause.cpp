/*
 * Shows the pause screen's bar and panel, and leaves it by changing the director's scene stack.
 * The screen lies on top of the game, so resuming pops one scene, restarting pops one and has the
 * game replaced, and quitting pops two. The banner is switched off when the screen is built and on
 * again when play resumes. The game id is copied at construction, so a restart doesn't depend on
 * the global keeping its value.
 */
#include "MiniGameFrame/MiniGamePause.h"

#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameBgLayer.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kPlateHeightShare = 0.9f;
constexpr float kResumeHeightShare = 0.85f;
constexpr float kRestartHeightShare = 0.65f;
constexpr float kQuitHeightShare = 0.35f;

std::string common(const char* name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace

MiniGamePause::MiniGamePause() : _gameId(globle_GameId) {}

engine::Scene* MiniGamePause::scene() {
    engine::Scene* scene = engine::Scene::create();
    MiniGamePause* layer = create();
    if (!scene || !layer) return nullptr;
    // The background is optional: without its picture the scene is still returned, while a missing
    // layer gives null.
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(common("gamebg.png"))) {
        scene->addChild(background, 0);
    }
    scene->addChild(layer, 1);
    layer->addTopLayerTo(scene);
    return scene;
}

bool MiniGamePause::init() {
    VWAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    // buildTopBar adds its bar to _topLayer, so this step comes first.
    if (!initTopLayer()) return false;
    if (!buildTopBar() || !buildPanel()) return false;
    scheduleUpdate();
    return true;
}

bool MiniGamePause::buildTopBar() {
    engine::Sprite* bar = engine::Sprite::create(common("gamebar1.png"));
    engine::Sprite* plate = engine::Sprite::create(common("dbar.png"));
    engine::Sprite* title = engine::Sprite::create(common("pause.png"));
    _resumeItem = engine::MenuItemImage::create(common("x1.png"), common("x2.png"), this, &MiniGamePause::closePause);
    if (!bar || !plate || !title || !_resumeItem) return false;
    const engine::Size barSize = bar->getContentSize();
    bar->setPosition(_design.width / 2, _design.height - barSize.height / 2);
    bar->setScaleX(_design.width / barSize.width);
    const engine::Size plateSize = plate->getContentSize();
    // The height is a share of the plate's own height, not the bar's: a plate 100 high is centred
    // 90 above the bar's lower edge. The resume button below follows the same pattern with its own
    // height.
    plate->setPosition(barSize.width / 2, kPlateHeightShare * plateSize.height);
    title->setPosition(plateSize.width / 2, plateSize.height / 2);
    plate->addChild(title);
    bar->addChild(plate);
    const engine::Size itemSize = _resumeItem->getContentSize();
    _resumeItem->setPosition(barSize.width - itemSize.width / 2, kResumeHeightShare * itemSize.height);
    engine::Menu* menu = engine::Menu::createWithItem(_resumeItem);
    menu->setPosition(engine::Vec2::ZERO);
    bar->addChild(menu);
    _topLayer->addChild(bar, 5);
    return true;
}

bool MiniGamePause::buildPanel() {
    engine::Sprite* panel = engine::Sprite::create(common("pbar.png"));
    _restartItem = engine::MenuItemImage::create(common("re1.png"), common("re2.png"), this, &MiniGamePause::Restart);
    _quitItem = engine::MenuItemImage::create(common("quit1.png"), common("quit2.png"), this, &MiniGamePause::Quit);
    if (!panel || !_restartItem || !_quitItem) return false;
    panel->setPosition(_design.width / 2, _design.height / 2);
    addChild(panel, 5);
    const engine::Size size = panel->getContentSize();
    _restartItem->setPosition(size.width / 2, kRestartHeightShare * size.height);
    _quitItem->setPosition(size.width / 2, kQuitHeightShare * size.height);
    engine::Menu* menu = engine::Menu::create(_restartItem, _quitItem);
    menu->setPosition(engine::Vec2::ZERO);
    panel->addChild(menu);
    return true;
}

void MiniGamePause::closePause(engine::Ref*) {
    // The click is played at once, while the pop waits for the delay.
    playMiniGameEffect(kMiniGameButtonSound);
    // Scheduling again keeps the one pending call, so a second tap pops nothing more.
    scheduleOnce(&MiniGamePause::closePage, kResumeDelay);
}

void MiniGamePause::closePage(float) {
    VWAD::showAD(true);
    engine::Director::getInstance()->popScene();
}

void MiniGamePause::Restart(engine::Ref*) {
    playMiniGameEffect(kMiniGameButtonSound);
    // The pause screen has to go first, so that the replacement acts on the game beneath it and
    // not on the pause screen, which would leave the old game on the stack.
    engine::Director::getInstance()->popScene();
    MiniGameSceneFactory::replaceWithGame(_gameId);
}

void MiniGamePause::Quit(engine::Ref*) {
    playMiniGameEffect(kMiniGameButtonSound);
    engine::Director* director = engine::Director::getInstance();
    // The first pop removes the pause screen and the second the game, which uncovers the scene
    // below them.
    director->popScene();
    director->popScene();
    if (isMiniGamePractice) {
        // For a practice, the uncovered scene is exchanged for a new hub, so its balance and grid
        // are built afresh. Passing false clears the prize, and the hub ignores the first
        // argument. If no hub can be built, the uncovered scene stays.
        if (engine::Scene* hub = MiniGameMainPage::scene(kHubFromPause, false)) director->replaceScene(hub);
    }
}
