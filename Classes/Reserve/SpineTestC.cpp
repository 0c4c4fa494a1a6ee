/*
 * Shows one skeleton and lets touches alter how it looks. init loads it, sets a looping animation
 * and registers the listener; onTouchBegan then steps the shared display cycle and swaps the
 * attachment in one slot. The two effects are independent: the cycle is back at its start after
 * three touches, while the dress is drawn anew each time and may repeat.
 */
#include "Reserve/SpineTestC.h"

#include <cstdio>

#include "Reserve/SkeletonBenchKit.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

Scene* SpineTestC::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (SpineTestC* layer = SpineTestC::create()) scene->addChild(layer);
    return scene;
}

bool SpineTestC::init() {
    if (!Layer::init()) return false;
    addCloseButtonAndTitle(this, [this](Ref* sender) { menuCloseCallback(sender); });

    _skeleton = SkeletonAnimation::createWithFile(kJson, kAtlas, 1);
    if (!_skeleton) return false;
    installSkeletonLogListeners(_skeleton);
    _skeleton->setAnimation(0, kAnimation, true);
    const Size win = Director::getInstance()->getWinSize();
    _skeleton->setPosition(Vec2(win.width / 2, kSkeletonY));
    addChild(_skeleton);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool SpineTestC::onTouchBegan(Touch*, Event*) {
    stepSkeletonDisplayCycle(_skeleton, kSlowMotion);
    if (_skeleton) {
        const long draw = Random::random();
        char dress[32];
        // The remainder is 0 to 3 and the names start at 1: a draw of 7 gives 3 + 1, "dress_4",
        // and 8 gives "dress_1". This needs a draw of zero or more.
        std::snprintf(dress, sizeof dress, kDressFormat, static_cast<int>(draw % kDressCount) + 1);
        _skeleton->setAttachment(kDressSlot, dress);
    }
    return true;
}

void SpineTestC::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
