// The add-to-home-screen offer: a modal dialog above every scene, opened by every fifth automatic
// offer (launch, a return after a long absence) and at once by the pulsing button; confirming asks
// the Java layer for the shortcut and ends all offers for good.
//
//   JXAddShortcutLayerDelegate          onRemoveDialog(): the dialog asks to be closed
//   JXAddShortcut::getInstance()        the controller; fills the launch's shortcut-offer slot
//   showDialog(forced)                  count an offer; open the dialog in the next frame when due
//   _showDialog(dt)                     the timer: build the dialog and hang it on the notification node
//   hasShortcut() / turnoffShortcut()   the saved "confirmed" flag
//   onRemoveDialog()                    close the dialog
//   isDialogUp() / getDialog()          frame loop: what is on screen
//   visitNode(node)                     node and its descendants drawn after everything else
//   JXAddShortcutLayer::create()        the dialog (null when a picture is missing); scene()
//   setDelegate / menuCloseCallback / menuDoneCallback
//   JXAddShortcutSprite::create()       the pulsing button the screens place; its content size is
//                                       the button's; shrinks away when the shortcut is confirmed
//
// Frame loop only.
#pragma once

#include "AppFrame/NotificationOverlay.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Menu;
class Scene;
class Sprite;
}  // namespace engine

namespace JXUI {
class JXPopLayer;
}

extern const char* const kNotificationHideAddShortcutMenu;
extern const char* const kKeyResumeAppNum;
extern const char* const kKeyHasShortcut;

class JXAddShortcutLayerDelegate {
public:
    virtual void onRemoveDialog() = 0;

protected:
    ~JXAddShortcutLayerDelegate() = default;
};

class JXAddShortcutLayer;

class JXAddShortcut : public engine::Ref, public JXAddShortcutLayerDelegate {
public:
    static constexpr int kAutomaticOfferPeriod = 5;

    static JXAddShortcut* getInstance();

    void showDialog(bool forced);
    void _showDialog(float dt);
    bool hasShortcut() const;
    void turnoffShortcut();
    void onRemoveDialog() override;

    bool isDialogUp() const { return _overlay.isUp(); }
    JXAddShortcutLayer* getDialog() const { return _overlay.isUp() ? _dialog : nullptr; }

    static void visitNode(engine::Node* node) { NotificationOverlay::raiseToTop(node); }

private:
    JXAddShortcut() = default;

    NotificationOverlay _overlay;
    JXAddShortcutLayer* _dialog = nullptr;  // a child of the holder while it is up
};

class JXAddShortcutLayer : public engine::Layer {
public:
    static constexpr float kShadeFadeSeconds = 0.2f;
    static constexpr uint8_t kShadeOpacity = 150;
    static constexpr float kFrameGrowSeconds = 0.2f;

    static JXAddShortcutLayer* create();
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;

    void setDelegate(JXAddShortcutLayerDelegate* delegate) { _delegate = delegate; }
    void setTouchPriority() {}
    void menuCloseCallback(engine::Ref* sender);
    void menuDoneCallback(engine::Ref* sender);

    engine::Sprite* getFrame() const { return _frame; }
    engine::Menu* getCloseMenu() const { return _closeMenu; }
    engine::Menu* getDoneMenu() const { return _doneMenu; }

private:
    JXAddShortcutLayer() = default;

    engine::Size _winSize;
    JXUI::JXPopLayer* _modal = nullptr;
    engine::Sprite* _frame = nullptr;
    engine::Menu* _closeMenu = nullptr;
    engine::Menu* _doneMenu = nullptr;
    JXAddShortcutLayerDelegate* _delegate = nullptr;
};

class JXAddShortcutSprite : public engine::Node {
public:
    static constexpr float kEntranceDelay = 0.5f;
    static constexpr float kEntranceStepSeconds = 0.2f;
    static constexpr float kEntranceOvershoot = 1.1f;
    static constexpr float kPulseRestSeconds = 2.0f;
    static constexpr float kPulseStepSeconds = 0.1f;
    static constexpr float kPulseBig = 1.2f;
    static constexpr float kPulseSmall = 0.8f;
    static constexpr float kHideSeconds = 0.3f;

    static JXAddShortcutSprite* create();
    ~JXAddShortcutSprite() override;

    bool init() override;
    engine::Size getContentSize() const override;

    void openAddShortcutDiglog(engine::Ref* sender);
    void hideAddShortcutMenu(engine::Ref* object);

    engine::MenuItemImage* getButton() const { return _button; }

private:
    JXAddShortcutSprite() = default;

    engine::MenuItemImage* _button = nullptr;
};
