/*
 * Builds a layer once in init and then lets the frame tick rewrite its label, while accelerometer
 * readings go straight to the log and touch no member. The label pointer is the only state shared
 * between init and update. A missing font or picture leaves that item out without failing the
 * set-up.
 */
#include "Reserve/LabelTest.h"

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Scene* LabelTest::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    // When the layer cannot be made the caller still gets a scene, only an empty one.
    if (LabelTest* layer = LabelTest::create()) scene->addChild(layer);
    return scene;
}

bool LabelTest::init() {
    if (!Layer::init()) return false;
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();

    _label = Label::createWithBMFont(kFontFile, kFirstText, TextAlign::Left, 0, Vec2::ZERO);
    if (_label) {
        _label->setPosition(Vec2(visible.width / 2, visible.height / 2));
        _label->setScale(kLabelScale);
        addChild(_label);
    }

    if (Sprite* corner = Sprite::create(kCornerPicture)) {
        const Size size = corner->getContentSize();
        // Half the picture's size puts its centre where its edges meet the window's left and
        // bottom: a 60 by 40 picture goes to (30, 20).
        corner->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        addChild(corner);
    }

    scheduleUpdate();

    // one reading a frame
    setAccelerometerEnabled(true);
    setAccelerometerInterval(director->getAnimationInterval());
    auto* listener = EventListenerAcceleration::create([](Acceleration* reading, Event*) {
        logDebug("acc: x = %lf, y = %lf, z = %lf", reading->x, reading->y, reading->z);
    });
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void LabelTest::update(float) {
    // The label is null when the font could not be loaded, yet the per-frame update is scheduled
    // all the same.
    if (!_label) return;
    _label->setString(std::to_string(Clock::time()) + "m");
    const int red = Random::randomInt(0, kChannelMax);
    const int green = Random::randomInt(0, kChannelMax);
    const int blue = Random::randomInt(0, kChannelMax);
    // The casts lose nothing, since the channel limit of 255 fits in eight bits.
    _label->setColor(Color3B(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)));
}

void LabelTest::menuCloseCallback(Ref*) { Director::getInstance()->end(); }
