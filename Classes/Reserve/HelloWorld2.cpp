/*
 * Runs a skeleton from a table of states and tests touches against one of its slots. init loads
 * the table and the skeleton, then wires up listeners and the draggable picture.
 * changeStateWithCondition looks up a transition, records it in _nextState and sets the animation;
 * the skeleton's start listener then copies _nextState to _currentState. Touches take a separate
 * path through attachmentBox and change no state.
 */
#include "Reserve/HelloWorld2.h"

#include <algorithm>
#include <vector>

#include "Reserve/SkeletonBenchKit.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Attachments.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

Scene* HelloWorld2::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (HelloWorld2* layer = HelloWorld2::create()) scene->addChild(layer);
    return scene;
}

bool HelloWorld2::init() {
    if (!Layer::init()) return false;
    addCloseButtonAndTitle(this, [this](Ref* sender) { menuCloseCallback(sender); });

    _states = PropertyList::readMapFromFile(kStateTable);
    // Logs the table as loaded, before any lookup can add null entries.
    for (const auto& entry : _states) log("%s: %s", entry.first.c_str(), entry.second.getDescription().c_str());

    _skeleton = SkeletonAnimation::createWithFile(kJson, kAtlas, 1);
    // Without a skeleton init fails here, before any listener or child that depends on it is set
    // up.
    if (!_skeleton) return false;
    // _nextState must be set before setAnimation is called, because this copies whatever it holds
    // at the start report.
    _skeleton->setStartListener([this](int) { _currentState = _nextState; });
    _skeleton->setEndListener([](int) {});
    _skeleton->setCompleteListener([](int, int) {});
    _skeleton->setEventListener([](int, const skeleton::Event&) {});
    // Transitions begin from this name, so the table needs an entry for it or every condition is
    // ignored.
    _currentState = kFirstState;
    _skeleton->setDebugSlotsEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    _skeleton->setPosition(Vec2(win.width / 2, kSkeletonY));
    addChild(_skeleton);

    scheduleUpdate();

    setTouchMode(TouchMode::OneByOne);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    _dragPicture = KLTouchableSprite::create(kCloseNormalPicture);
    // The picture is optional: when it cannot be made, init still succeeds and getDragPicture
    // returns null.
    if (_dragPicture) {
        addChild(_dragPicture, kDragZ);
        _dragPicture->setDelegate(this);
        _dragPicture->setPosition(Vec2(win.width * kDragXShare, kDragY));
        _dragPicture->setTouchEnabled(true);
        _dragPicture->setScale(kDragScale);
    }
    return true;
}

void HelloWorld2::update(float) {}

// Gives the smallest upright box around the slot's vertices, or an empty Rect when there is no
// skeleton or no vertex data.
Rect HelloWorld2::attachmentBox() const {
    std::vector<float> vertices;
    if (!_skeleton || !_skeleton->getModel().worldVertices(kBalloonSlot, vertices) || vertices.size() < 2)
        return Rect();
    float minX = vertices[0], maxX = vertices[0], minY = vertices[1], maxY = vertices[1];
    // Vertices are flat x, y pairs, and i + 1 keeps the y read inside the array. Points (10, 20),
    // (50, 20) and (50, 80) give a corner at (10, 20) and a size of 40 by 60.
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        minX = std::min(minX, vertices[i]);
        maxX = std::max(maxX, vertices[i]);
        minY = std::min(minY, vertices[i + 1]);
        maxY = std::max(maxY, vertices[i + 1]);
    }
    // only the corner goes through the node transforms: the box keeps its skeleton-space size
    const Vec2 corner = convertToNodeSpace(_skeleton->convertToWorldSpace(Vec2(minX, minY)));
    return Rect(corner.x, corner.y, maxX - minX, maxY - minY);
}

bool HelloWorld2::onTouchBegan(Touch* touch, Event*) {
    skeleton::Slot* slot = _skeleton ? _skeleton->findSlot(kBalloonSlot) : nullptr;
    skeleton::Attachment* attachment = slot ? slot->attachment() : nullptr;
    // A slot may have no attachment; leaving here avoids reading its name below, and the touch is
    // still claimed.
    if (!attachment) return true;
    if (attachmentBox().containsPoint(getLocationByTouchesInNode(touch, this)))
        log("------  Touche Attachment %s", attachment->name().c_str());
    return true;
}

void HelloWorld2::onTouchMoved(Touch*, Event*) {}
void HelloWorld2::onTouchEnded(Touch*, Event*) {}
void HelloWorld2::onTouchCancelled(Touch*, Event*) {}

Vec2 HelloWorld2::getLocationByTouchesInNode(Touch* touch, Node* node) const {
    if (!touch || !node) return Vec2();
    // The view location is turned into GL coordinates first, since convertToNodeSpace works from
    // world space.
    return node->convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

// Follows current state, then condition, then target state. If "none" maps "tap" to "wave",
// _nextState becomes "wave" and the animation named in the "wave" entry is set. An unknown
// condition changes neither state name.
void HelloWorld2::changeStateWithCondition(const std::string& condition) {
    Value& state = _states[_currentState];
    if (state.isNull()) return;
    if (state.getType() != Value::Type::MAP) {
        logError("state %s is not a table of transitions", _currentState.c_str());
        return;
    }
    Value& target = state.asValueMap()[condition];
    if (target.isNull()) return;
    // Written before the target's own entry is checked, so a target absent from the table shows up
    // in _nextState while _currentState stays as it was.
    _nextState = target.asString();
    Value& next = _states[_nextState];
    if (next.isNull()) return;
    if (next.getType() != Value::Type::MAP) {
        logError("state %s is not a table of transitions", _nextState.c_str());
        return;
    }
    // copies: setting the animation reports the start, which may look the table up again
    ValueMap& entry = next.asValueMap();
    // A missing key yields a null value here, which is then read as a bool or a string.
    const bool loop = entry[kLoopKey].asBool();
    const std::string animation = entry[kAnimationKey].asString();
    // Track 0 is used for each state, and the state names above must be final by now because the
    // start report reads them.
    if (_skeleton) _skeleton->setAnimation(0, animation, loop);
}

void HelloWorld2::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
void HelloWorld2::didStartMovingSprite(KLTouchableSprite*) {}
void HelloWorld2::didMoveSprite(KLTouchableSprite*) {}
void HelloWorld2::didEndMovingSprite(KLTouchableSprite*) {}
