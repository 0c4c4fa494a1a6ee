// The menu type of the grid pop-up. Leaving the stage skips the menu's reset of an item held
// down at that moment: the grid only leaves as a whole, when it closes.
//
//   JXMenu::createWithArray(items)   null when initialisation fails
#pragma once

#include <vector>

#include "engine/scene/Menu.h"

class JXMenu : public engine::Menu {
public:
    static JXMenu* createWithArray(const std::vector<engine::MenuItem*>& items);
    void onExit() override;

protected:
    JXMenu() = default;
};
