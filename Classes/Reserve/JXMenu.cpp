/*
 * Builds an autoreleased menu from a list of buttons and runs just the plain node's exit step.
 */
#include "Reserve/JXMenu.h"

#include <new>

JXMenu* JXMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new (std::nothrow) JXMenu();
    if (!menu || !menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

void JXMenu::onExit() { engine::Node::onExit(); }
