/*
 * Builds a scene around one skeleton whose track 0 is filled up front: a looping walk, then seven
 * queued animations. init also starts the layer's per-frame update, registers the touch listener
 * and looks up the bone the follower rides on. After that, update copies the bone's place and turn
 * to the follower, and a touch steps the display cycle.
 */
#include "Reserve/SpineTestA.h"

#include "Reserve/SkeletonBenchKit.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

struct Queued {
    const char* name;
    bool loop;
    float delay;
};
// The first entry is the jump that reports "jumped!".
constexpr Queued kQueue[] = {{"jump", false, 3}, {"run", true, 0},   {"walk", false, 5}, {"run", false, 0},
                             {"jump", false, 0}, {"walk", false, 0}, {"run", true, 0}};
// Mixes are directional, so walk to jump and jump to walk are separate entries. The opening walk
// followed by kQueue changes walk-jump, jump-run, run-walk, walk-run, run-jump, jump-walk,
// walk-run, and each change has its pair here.
constexpr const char* kMixPairs[][2] = {{"walk", "jump"}, {"jump", "run"}, {"run", "walk"},
                                        {"walk", "run"},  {"run", "jump"}, {"jump", "walk"}};

}  // namespace

Scene* SpineTestA::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    // A layer that cannot be made leaves an empty scene, not a null one.
    if (SpineTestA* layer = SpineTestA::create()) scene->addChild(layer);
    return scene;
}

bool SpineTestA::init() {
    if (!Layer::init()) return false;
    addCloseButtonAndTitle(this, [this](Ref* sender) { menuCloseCallback(sender); });

    _skeleton = SkeletonAnimation::createWithFile(kJson, kAtlas, 1);
    if (!_skeleton) return false;
    _skeleton->setScale(kSkeletonScale);
    installSkeletonLogListeners(_skeleton);
    for (const auto& pair : kMixPairs) _skeleton->setMix(pair[0], pair[1], kMix);
    _skeleton->setAnimation(0, "walk", true);
    for (size_t i = 0; i < sizeof(kQueue) / sizeof(kQueue[0]); ++i) {
        skeleton::TrackEntry* entry = _skeleton->addAnimation(0, kQueue[i].name, kQueue[i].loop, kQueue[i].delay);
        // The listener hangs on this one entry, so the second jump, at index 4, does not report
        // "jumped!".
        if (i == 0 && entry) _skeleton->setStartListener(entry, [](int) { log("jumped!"); });
    }
    const Size win = Director::getInstance()->getWinSize();
    _skeleton->setPosition(Vec2(win.width / 2, kSkeletonY));
    addChild(_skeleton);

    scheduleUpdate();

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    _tipBone = _skeleton->findBone(kTipBoneName);
    _follower = Sprite::create(kFollowerPicture);
    if (_follower) {
        _follower->setScale(kFollowerScale);
        // As a child of the skeleton the follower shares its coordinates, so update needs no
        // conversion; the scales multiply to 0.5 x 0.5 = 0.25.
        _skeleton->addChild(_follower);
    }
    return true;
}

void SpineTestA::update(float) {
    if (!_tipBone || !_follower) return;
    _follower->setPosition(Vec2(_tipBone->worldX, _tipBone->worldY));
    // bones turn counter-clockwise, nodes clockwise
    _follower->setRotation(-_tipBone->worldRotation);
}

bool SpineTestA::onTouchBegan(Touch*, Event*) {
    stepSkeletonDisplayCycle(_skeleton, kSlowMotion);
    return true;
}

void SpineTestA::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
