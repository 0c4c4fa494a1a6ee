// A modal pause menu with three buttons. Share photographs the game service's share-node list
// into "screen.png" and opens the share sheet with it (the menu stays open); back closes the
// menu; home only clicks. The listener is kept for the owner and never called.
//
//   UI_PauseMenuDelegate                  the listener type
//   UI_PauseMenuLayer::create(listener)
//   clickHomeCallback(sender)             the click sound
//   clickShareCallback(sender)            the click sound, the screenshot, then the share sheet
//                                         ("" and the file's full path) once the file is written
//   goBack(sender)                        the click sound, then the menu leaves with clean-up
//   getters for tests
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}

class UI_PauseMenuDelegate {
protected:
    ~UI_PauseMenuDelegate() = default;
};

class UI_PauseMenuLayer : public engine::Layer {
public:
    static constexpr float kButtonSpacing = 10;
    static constexpr const char* kScreenshotName = "screen.png";

    static UI_PauseMenuLayer* create(UI_PauseMenuDelegate* listener);
    virtual bool initWithDelegate(UI_PauseMenuDelegate* listener);

    void clickHomeCallback(engine::Ref* sender);
    void clickShareCallback(engine::Ref* sender);
    void goBack(engine::Ref* sender);

    UI_PauseMenuDelegate* getDelegate() const { return _listener; }
    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    engine::Sprite* getBoard() const { return _board; }
    engine::MenuItemImage* getHomeItem() const { return _homeItem; }
    engine::MenuItemImage* getShareItem() const { return _shareItem; }
    engine::MenuItemImage* getBackItem() const { return _backItem; }

protected:
    UI_PauseMenuLayer() = default;

private:
    JXUI::JXPopLayer* _modalLayer = nullptr;
    UI_PauseMenuDelegate* _listener = nullptr;  // not owned
    engine::Sprite* _board = nullptr;
    engine::MenuItemImage* _homeItem = nullptr;
    engine::MenuItemImage* _shareItem = nullptr;
    engine::MenuItemImage* _backItem = nullptr;
};
