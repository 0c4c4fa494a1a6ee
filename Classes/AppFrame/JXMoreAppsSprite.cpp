/*
 * Wraps one pulsing image button in a node and turns its tap into a sound and a request to the
 * Java layer. The button sits at the node's origin in a menu of its own, and the node reports the
 * button's size as its own, so a parent can lay it out by that size.
 */
#include "AppFrame/JXMoreAppsSprite.h"

#include "AppFrame/VWAD.h"
#include "AppFrame/VWSpread.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Menu.h"

namespace {
const char* const kButtonNormal = "common/ui_btnn_1.png";
const char* const kButtonPressed = "common/ui_btnn_2.png";
const char* const kTapSound = "sub_button.mp3";
}  // namespace

JXMoreAppsSprite* JXMoreAppsSprite::create() {
    auto* node = new JXMoreAppsSprite();
    node->autorelease();
    node->init();
    return node;
}

bool JXMoreAppsSprite::init() {
    if (!engine::Node::init()) return false;
    _button = engine::MenuItemImage::create(kButtonNormal, kButtonPressed, this, &JXMoreAppsSprite::toMore);
    if (!_button) {
        engine::log("more-apps button: no picture %s", kButtonNormal);
        // A missing picture still counts as success: the node stays, empty and with size 0 x 0,
        // and getContentSize and setMoreAppsMenu test _button for this case.
        return true;
    }
    _button->setPosition(engine::Vec2::ZERO);
    engine::Menu* menu = engine::Menu::createWithItem(_button);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);
    _button->setScale(1.0f);
    _button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseStepSeconds, kPulseBig), engine::ScaleTo::create(kPulseStepSeconds, 1.0f),
        engine::ScaleTo::create(kPulseStepSeconds, kPulseSmall), engine::ScaleTo::create(kPulseStepSeconds, 1.0f),
        engine::DelayTime::create(kPulseRestSeconds))));
    return true;
}

engine::Size JXMoreAppsSprite::getContentSize() const { return _button ? _button->getContentSize() : engine::Size(); }

void JXMoreAppsSprite::toMore(engine::Ref*) {
    engine::AudioEngine::getInstance().playEffect(kTapSound);
    VWSpread::showMoreApp();
}

void JXMoreAppsSprite::setMoreAppsMenu(float) {
    // init leaves the button visible, so it shows until this first runs, whatever the Java layer
    // has to offer.
    if (_button) _button->setVisible(VWAD::hasMoreApps());
}
