// A node that records every touch, key and accelerometer reading it is given, for the host tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/scene/Node.h"

// One touch event as delivered. The phase letters stand for began, moved, ended and cancelled, and
// the frame is the director's total at delivery, so tests can check that phases fall in successive
// frames.
struct RecordedTouch {
    char phase;  // 'b', 'm', 'e', 'c'
    engine::Vec2 location;
    uint64_t frame;
};

// Has to be in the running scene to hear anything, since its listeners are tied to this node's
// place in the scene graph. It does no hit test: a touch is recorded wherever it lands.
class InputRecorder : public engine::Node {
public:
    ENGINE_CREATE_FUNC(InputRecorder)

    bool init() override {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        // This local hides the member of the same name inside init(); record() appends to the
        // member.
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // record() returns nothing, so the comma expression supplies the true that claims the
        // touch for the later phases.
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return record('b', t), true; };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record('m', t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record('e', t); };
        touches->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { record('c', t); };
        dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
        auto* keyboard = engine::EventListenerKeyboard::create();
        keyboard->onKeyPressed = [this](int code, engine::Event*) { keys.push_back(code); };
        dispatcher->addEventListenerWithSceneGraphPriority(keyboard, this);
        dispatcher->addEventListenerWithSceneGraphPriority(
            engine::EventListenerAcceleration::create(
                [this](engine::Acceleration* a, engine::Event*) { readings.push_back(*a); }),
            this);
        return true;
    }

    std::vector<RecordedTouch> touches;
    std::vector<int> keys;
    std::vector<engine::Acceleration> readings;

private:
    void record(char phase, engine::Touch* t) {
        touches.push_back({phase, t->getLocation(), engine::Director::getInstance()->getTotalFrames()});
    }
};
