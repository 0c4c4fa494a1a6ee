/*
 * Runs the hub from a coin balance and a grid of cells, with _ready deciding whether taps count.
 * The constructor works out the coins to show from the saved balance and getCoin, and scene() then
 * sets the fields that the grid needs. The grid itself is built on the first update, and a cell
 * for the game just played starts the coin animation if coins were won. That animation runs by
 * timers from moveCoinToAim to addCoinUpdate, which makes the hub ready again and clears getCoin.
 * A tapped cell writes the shared globals and pushes the intro.
 */
#include "MiniGameFrame/MiniGameMainPage.h"

#include <algorithm>
#include <new>

#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/GameDataService.h"
#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameBgLayer.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameSharedService.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr float kCoinAimCounterShare = 0.32f;
constexpr float kCoinLabelX = 0.3f;
constexpr float kCoinLabelY = 0.2f;
constexpr float kCoinLabelScale = 0.6f;
constexpr float kCoinFlyDelay = 0.3f;
constexpr float kCoinFlySeconds = 0.5f;
constexpr float kCoinCountDelay = 0.6f;
constexpr float kCoinCountInterval = 0.05f;
constexpr int kFlyingCoinZ = 30;
constexpr int kTopBarZ = 5;
constexpr int kGoldSparkleZ = 200;
constexpr const char* kGoldSparkleFile = "gold.plist";  // at the resource root

std::string common(const char* name) { return MiniGameUtil::getUICommonPath(name); }

// The scene base opens the hub through the application frame's slot.
const bool kRegistered = [] {
    AppFrameSeams::get().miniGameHub = &MiniGameMainPage::scene;
    return true;
}();

}  // namespace

// The loop in coinStepFor binds a reference to this array, which before C++17 needs a definition
// outside the class to link.
constexpr int MiniGameMainPage::kCoinStepTable[];

MiniGameMainPage::MiniGameMainPage() {
    (void)kRegistered;
    // The balance is taken as already holding the coins won, so the count starts below it: a
    // balance of 500 with 80 won starts at 420.
    _shownCoins = GameDataService::getGameInstance()->getCurrentCoins() - getCoin;
    // With coins still to count, close and cell taps are ignored until addCoinUpdate reaches the
    // balance.
    _ready = getCoin == 0;
    _gridBuilt = false;
    isMiniGamePractice = true;
}

engine::Scene* MiniGameMainPage::scene(int, bool keepPrize) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(common("bg.png"))) scene->addChild(background, 0);
    if (!keepPrize) MiniGameSharedService::getGameInstance()->setPropInfoNode(nullptr);
    MiniGameMainPage* page = create();
    if (!page) return nullptr;
    scene->addChild(page, 1);
    // These two fields are set after create(), so nothing in init may rely on them. The grid is
    // built from update for that reason: by then the cell count is no longer 0.
    page->_cellCount = kCellCount;
    page->_topLayerInScene = page->addTopLayerTo(scene);
    return scene;
}

bool MiniGameMainPage::init() {
    VWAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    // buildTopBar attaches its bar to _topLayer, so the layer has to be set up first.
    if (!initTopLayer()) return false;
    if (!buildTopBar()) return false;
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

bool MiniGameMainPage::buildTopBar() {
    engine::Sprite* bar = engine::Sprite::create(common("bar1.png"));
    engine::Sprite* flower = engine::Sprite::create(common("hua2.png"));
    _coinCounter = engine::Sprite::create(common("goldbar 2.png"));
    _coinLabel = MiniGameImageLabelSprite::node();
    _closeItem = engine::MenuItemImage::create(common("guanbi1.png"), common("guanbi2.png"), this,
                                               &MiniGameMainPage::closeMainPage);
    if (!bar || !flower || !_coinCounter || !_coinLabel || !_closeItem) return false;
    const engine::Size barSize = bar->getContentSize();
    bar->setPosition(_design.width / 2, _design.height - barSize.height / 2);
    // Only the width is stretched to the design width. The children below are placed in the bar's
    // unstretched size and stretch with it.
    bar->setScaleX(_design.width / barSize.width);
    flower->setAnchorPoint(engine::Vec2(0, 0.5f));
    flower->setPosition(0, barSize.height / 2);
    bar->addChild(flower);

    const engine::Size counterSize = _coinCounter->getContentSize();
    _coinCounter->setPosition(barSize.width / 2, barSize.height / 2);
    const engine::Vec2 aimInBar(barSize.width / 2 - kCoinAimCounterShare * counterSize.width, barSize.height / 2);
    _coinLabel->mapDigits(common("score_"));
    _coinLabel->setPosition(kCoinLabelX * counterSize.width, kCoinLabelY * counterSize.height);
    _coinLabel->setTextWithSpace(MiniGameUtil::convertIntToString(_shownCoins), 0, kMiniGameLabelFromFile,
                                 kMiniGameLabelLeft);
    _coinLabel->setScale(kCoinLabelScale);
    _coinCounter->addChild(_coinLabel);
    bar->addChild(_coinCounter);
    // The bar has no parent yet, so only its own position and stretch enter this point, and both
    // have to be set before it. With a counter 200 wide the aim lies 64 left of the bar's centre,
    // before the stretch.
    _coinAim = bar->convertToWorldSpace(aimInBar);
    _coinCounter->setVisible(false);

    const engine::Size closeSize = _closeItem->getContentSize();
    _closeItem->setPosition(barSize.width - closeSize.width / 2, barSize.height / 2);
    engine::Menu* menu = engine::Menu::createWithItem(_closeItem);
    menu->setPosition(engine::Vec2::ZERO);
    bar->addChild(menu);
    _topLayer->addChild(bar, kTopBarZ);
    return true;
}

void MiniGameMainPage::update(float) {
    // The flag is raised before the build, so the grid is attempted once even if the call gives
    // back nothing.
    if (_gridBuilt) return;
    _gridBuilt = true;
    _gridLayer = MiniGameScrollView::showPopupScrollViewWithDelegate(this);
}

void MiniGameMainPage::closeMainPage(engine::Ref* sender) {
    if (!_ready) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) item->setEnabled(false);
    // The hub is on its way out: a cell tapped during the close would open a game whose return
    // finds the hub closing itself.
    _ready = false;
    playMiniGameEffect(kMiniGameButtonSound);
    scheduleOnce(&MiniGameMainPage::goBack, kCloseDelay);
}

void MiniGameMainPage::goBack(float) { engine::Director::getInstance()->popScene(); }

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    if (!_ready) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    const int id = item->getTag();
    // The tag indexes the target table as id - 1, so an id outside 1 to 9 has to stop here.
    if (!isValidMiniGameId(id)) return;
    playMiniGameEffect(kMiniGameButtonSound);
    globle_GameId = id;
    targetScore = target[id - 1];
    if (engine::Scene* intro = MiniGameReminder::scene(id)) engine::Director::getInstance()->pushScene(intro);
    // _ready has already ruled out a running count, so no coins are lost. A hub built later
    // animates coins only if something has set getCoin since.
    getCoin = 0;
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*) { return _cellCount; }
int MiniGameMainPage::numberOfCellInARow(MiniGameScrollView*) { return kCellsPerRow; }
engine::Size MiniGameMainPage::sizeOfCellInScrollView(MiniGameScrollView*) {
    return engine::Size(kCellSide, kCellSide);
}

engine::MenuItemImage* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    const int id = index + 1;
    engine::MenuItemImage* item = engine::MenuItemImage::create(common("gbar1.png"), common("gbar2.png"), this,
                                                                &MiniGameMainPage::selectCellInScrollItemMenuCallFunc);
    if (!item) return nullptr;
    // Index 0 carries tag 1, and selectCellInScrollItemMenuCallFunc reads the game id back from
    // this tag.
    item->setTag(id);
    const engine::Size size = item->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (engine::Sprite* icon = engine::Sprite::create(
            common(("game" + MiniGameUtil::convertIntToString(id) + ".png").c_str()))) {
        icon->setPosition(centre);
        item->addChild(icon);
    }
    // Both globals still describe the last play at this point, so the coin appears on that game's
    // cell alone and its flight is started from here.
    if (getCoin != 0 && globle_GameId == id) {
        if (engine::Sprite* coin = engine::Sprite::create(common("jinbi1.png"))) {
            coin->setPosition(centre);
            item->addChild(coin);
            _cellCoin = coin;
            schedule(&MiniGameMainPage::moveCoinToAim, kCoinFlyDelay);
        }
    }
    return item;
}

// The sparkle is a child of the flying coin, so it travels and is hidden with it. If the particle
// file can't be loaded, the coin flies without it.
void MiniGameMainPage::addGoldSparkle() {
    _goldSparkle = engine::ParticleSystem::create(kGoldSparkleFile);
    if (!_goldSparkle) return;
    const engine::Size coin = _flyingCoin->getContentSize();
    _goldSparkle->setPosition(coin.width / 2, coin.height / 2);
    _goldSparkle->setAutoRemoveOnFinish(true);
    _flyingCoin->addChild(_goldSparkle.get(), kGoldSparkleZ);
}

// Each bound that is strictly exceeded adds one to the step, so larger wins count in bigger steps:
// 30 coins give 1, 31 give 2, 80 give 4, and anything above 190 gives 10.
int MiniGameMainPage::coinStepFor(int coins) {
    int step = 1;
    for (int bound : kCoinStepTable) {
        if (coins > bound) ++step;
    }
    return step;
}

void MiniGameMainPage::moveCoinToAim(float) {
    // schedule() repeats, so the timer is stopped first to let the coin fly once.
    unschedule(&MiniGameMainPage::moveCoinToAim);
    if (!_cellCoin || !_cellCoin->getParent() || !_topLayerInScene) return;
    // The coin's position is relative to its cell, while the flying copy lives on the top layer,
    // so the start is converted through the cell.
    const engine::Vec2 start = _cellCoin->getParent()->convertToWorldSpace(_cellCoin->getPosition());
    engine::Texture2D* spacer = engine::TextureCache::getInstance()->addImage(common("gbar3.png"));
    const float drop = spacer ? spacer->getContentSize().height / 2 : 0;
    _flyingCoin = engine::Sprite::create(common("jinbi1.png"));
    if (_flyingCoin) {
        _flyingCoin->setPosition(start.x, start.y - drop);
        _topLayerInScene->addChild(_flyingCoin, kFlyingCoinZ);
        addGoldSparkle();
        _flyingCoin->runAction(engine::MoveTo::create(kCoinFlySeconds, _coinAim));
    }
    _cellCoin->setVisible(false);
    // The flight takes 0.5 s and the first count comes after 0.6 s, so the number starts to move
    // just after the coin lands. The step is set below, before that first tick can run.
    schedule(&MiniGameMainPage::addCoinUpdate, kCoinCountDelay);
    _coinStep = coinStepFor(getCoin);
}

void MiniGameMainPage::addCoinUpdate(float) {
    const int balance = GameDataService::getGameInstance()->getCurrentCoins();
    if (_shownCoins >= balance) return;
    // The clamp keeps the last step from passing the balance: 75 coins at step 4 take 18 full
    // steps and a last one of 3.
    _shownCoins = std::min(_shownCoins + _coinStep, balance);
    _coinLabel->setTextWithSpace(MiniGameUtil::convertIntToString(_shownCoins), 0, kMiniGameLabelFromFile,
                                 kMiniGameLabelLeft);
    // The first tick waited 0.6 s; scheduling again shortens the interval to 0.05 s for the rest.
    // The unschedule at the end of the count has to come after this line, or the timer would start
    // again.
    schedule(&MiniGameMainPage::addCoinUpdate, kCoinCountInterval);
    if (_shownCoins == balance) {
        if (_flyingCoin) _flyingCoin->setVisible(false);
        unschedule(&MiniGameMainPage::addCoinUpdate);
        _ready = true;
        getCoin = 0;
    }
}
