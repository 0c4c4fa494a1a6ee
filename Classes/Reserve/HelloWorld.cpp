/*
 * Builds a layer with a centred row of text buttons near the top. init makes one item per label,
 * hands them to a menu, and registers a touch listener for the layer.
 */
#include "Reserve/HelloWorld.h"

#include <string>
#include <vector>

#include "AppFrame/VWAD.h"
#include "Reserve/SkeletonBenchKit.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
constexpr const char* kAges[] = {"01", "03", "06", "12", "18", "22", "26", "29", "30"};
}

Scene* HelloWorld::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    // A layer that fails to set up still leaves a valid, empty scene.
    if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer);
    return scene;
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    VWAD::showAD(false);
    const Size visible = Director::getInstance()->getVisibleSize();

    std::vector<MenuItem*> items;
    for (const char* age : kAges) {
        MenuItem* item = makeTextItem(age, kButtonSize, [this](Ref* sender) { menuSelectAgeCallback(sender); });
        // A label whose item could not be made is left out and the row closes up.
        if (!item) continue;
        // stoi reads base ten by default, so the leading zero is harmless: "06" gives tag 6.
        item->setTag(std::stoi(age));
        items.push_back(item);
    }
    _menu = Menu::createWithArray(items);
    _menu->alignItemsHorizontallyWithPadding(kButtonPadding);
    _menu->setPosition(Vec2(visible.width / 2, visible.height - kMenuBelowTop));
    addChild(_menu);

    scheduleUpdate();

    auto* listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch; no move or end handlers are set.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void HelloWorld::update(float) {}
void HelloWorld::menuSelectAgeCallback(Ref*) {}
void HelloWorld::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
void HelloWorld::createSylph(int) {}
void HelloWorld::menuConditionCallback(Ref*) {}
void HelloWorld::testFunc(Node*) {}
