/*
 * Shows a prize panel with two buttons over a darkening layer. scene stores the prize record in
 * the shared service and wraps the layer; init builds the panel and starts its entrance. Both
 * buttons go through removeOnce, which lets only the first press act, and UseThisProp then pushes
 * the hub on top.
 */
#include "MiniGameFrame/MiniGameCommomPopLayer.h"

#include <new>

#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameSharedService.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kLayerZ = 0;
constexpr float kUseXShare = 0.5f;
constexpr float kUseYShare = 0.35f;

std::string common(const std::string& name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace

engine::Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prize) {
    // The record is stored before anything is built, so it stays in the service even when this
    // returns null.
    MiniGameSharedService::getGameInstance()->setPropInfoNode(prize);
    engine::Scene* scene = engine::Scene::create();
    MiniGameCommomPopLayer* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer, kLayerZ);
    return scene;
}

bool MiniGameCommomPopLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    const engine::Size design = MiniGameUtil::designSize();
    _popLayer = MINIGAMEUI::MiniGamePopLayer::create();
    _panel = engine::Sprite::create(common("mb1.png"));
    _useItem = engine::MenuItemImage::create(common("win1.png"), common("win2.png"), this,
                                             &MiniGameCommomPopLayer::UseThisProp);
    _closeItem = engine::MenuItemImage::create(common("x1.png"), common("x2.png"), this,
                                               &MiniGameCommomPopLayer::ClosePopLayer);
    if (!_popLayer || !_panel || !_useItem || !_closeItem) return false;

    _popLayer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(_popLayer, design);
    _popLayer->setColor(engine::Color3B::BLACK);
    // The dimming starts fully clear and reaches 150 of 255, about 59 percent, in the same 0.3 s
    // the panel takes to grow.
    _popLayer->setOpacity(0);
    _popLayer->runAction(engine::FadeTo::create(kPopSeconds, kDimOpacity));

    _panel->setPosition(design.width / 2, design.height / 2);
    const engine::Size size = _panel->getContentSize();
    // Children are placed in the panel's unscaled size, so they grow with it. On a panel of 400 by
    // 300 this button sits at (200, 105), and a close button of 40 by 40 at (380, 280), flush with
    // the top right corner.
    _useItem->setPosition(kUseXShare * size.width, kUseYShare * size.height);
    const engine::Size closeSize = _closeItem->getContentSize();
    _closeItem->setPosition(size.width - closeSize.width / 2, size.height - closeSize.height / 2);
    engine::Menu* menu = engine::Menu::create(_useItem, _closeItem);
    menu->setPosition(engine::Vec2::ZERO);
    _panel->addChild(menu);
    _panel->setScale(kPanelStartScale);
    _panel->runAction(engine::ScaleTo::create(kPopSeconds, 1.0f));
    _popLayer->addChild(_panel);
    addChild(_popLayer);
    scheduleUpdate();
    return true;
}

void MiniGameCommomPopLayer::update(float) {}

// Having a parent is the mark that the pop-up is still shown. The removal may drop the last
// reference to this layer, so neither this method nor its callers may touch members afterwards.
bool MiniGameCommomPopLayer::removeOnce() {
    if (!getParent()) return false;
    removeFromParentAndCleanup(true);
    return true;
}

void MiniGameCommomPopLayer::UseThisProp(engine::Ref*) {
    // Both buttons share one menu: once one has acted, the pop-up is gone and so is the other.
    if (!removeOnce()) return;
    if (engine::Scene* hub = MiniGameMainPage::scene(kHubFromPrize, true)) {
        engine::Director::getInstance()->pushScene(hub);
    }
}

void MiniGameCommomPopLayer::ClosePopLayer(engine::Ref*) { removeOnce(); }
