/*
 * Shared helpers for story screens that build menus, play click sounds and scale pictures.
 */
#include "Story/StoryKit.h"

#include "engine/platform/AudioEngine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace StoryKit {

engine::Menu* menuAtOrigin(engine::MenuItem* item) {
    // A null item gives an empty menu.
    engine::Menu* menu = item ? engine::Menu::createWithItem(item) : engine::Menu::create();
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    return menu;
}

void playClick(const char* file) { engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void stretchToWindow(engine::Sprite* sprite, const engine::Size& window) {
    if (!sprite) return;
    const engine::Size size = sprite->getContentSize();
    // Each axis scales separately, so proportions may change: a 480 wide picture in a 960 wide
    // window gets X scale 2. A zero side is skipped to avoid dividing by it.
    if (size.width > 0) sprite->setScaleX(window.width / size.width);
    if (size.height > 0) sprite->setScaleY(window.height / size.height);
}

}  // namespace StoryKit
