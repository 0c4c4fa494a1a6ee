// The end-of-stage screen: the finished stage's content, kept where it stood, over a background
// chosen by the stage id, a particle burst one second in, and two buttons: share (a PNG of the
// picture to the platform's share sheet) and done (back to the stage map); the shell's portal badge
// and add-to-home-screen button stand in the top-right corner, out of the picture. It asks for the
// banner, shows the sticky advertisement while open and asks for an interstitial 1.2 s after opening.
//
//   TOV_DisplayScene::scene(content, snapshot, extra)   the scene; content and extra are moved in
//                                        from the stage (position kept, every piece silenced);
//                                        snapshot, a node showing a picture, is placed only where
//                                        the graphics test passes; any of them may be null
//   TOV_DisplayScene::create()
//   loadCB(dt) / particleEffect()        the timed interstitial and burst
//   facebookClickCallBack(sender)        share: screenshot, then the share sheet
//   doneMenuCallBack(sender)             back to the stage map, once
//   enableShareButton(sender)            observer of "NOTIFICATION_SHAREBUTTON_ENABLE"
//   getPicturePath()                     the saved int "picture" as "<n>.png"
//   Unreached by the game's screens: openzantoClick, addToScreen, emailClickCallBack,
//   replayClickCallBack, fbSharePictureDidFailed / DidFinish, fbLoginDidFailed / DidFinish,
//   clickDrawButton, screenshotsClickCallBack (the two layers and the picture path, then nothing)
//   showStarAnimation / removeStarCallFunc(star)   five stars twinkling for ever on the star layer
//   backgroundNode(layer) / coverDoodleNode(layer) / didDoodleFinish(node, cover)   the doodle
//                                        hooks: the background into the picture, the drawn picture
//                                        and its cover in place of the picture holder
//   getBackgroundLayer / getPictureLayer / getPictureHolder / getShareItem / getDoneItem (tests)
//   getButtonLayer / getPortalBadge / getShortcutButton
//
// The share button is disabled from a tap until the share sheet has been asked for, the
// screenshot has failed (logged, no sheet), or the app comes back to the foreground.
#pragma once

#include <string>

#include "AppFrame/JXBaseScene.h"
#include "engine/base/Vector.h"

namespace engine {
class MenuItemImage;
class Scene;
}  // namespace engine

class JXAddShortcutSprite;
class JXzantoSprite;

class TOV_DisplayScene : public JXBaseScene {
public:
    static constexpr float kInterstitialDelay = 1.2f;
    static constexpr float kBurstDelay = 1.0f;
    static constexpr int kStickeePosition = 2;
    static constexpr float kCornerInset = 80;  // share button and portal badge from the corners
    static constexpr float kDoneRaise = 0.7f;  // of the done button's own height
    static constexpr float kShortcutBelowBadge = 140;
    static constexpr int kContentZ = 1;
    static constexpr int kExtraZ = 5;
    static constexpr int kBurstZ = 10;
    static constexpr const char* kScreenshotName = "screen.png";
    static constexpr const char* kStarPicture = "ui_gy.png";
    static constexpr int kStarCount = 5;
    static constexpr float kStarHoldSeconds = 0.1f;
    static constexpr int kBackgroundInPictureZ = -500;
    static constexpr int kDoodleZ = 0;
    static constexpr int kDoodleCoverZ = 100;

    static engine::Scene* scene(engine::Node* content, engine::Node* snapshot, engine::Node* extra);
    ENGINE_CREATE_FUNC(TOV_DisplayScene)
    ~TOV_DisplayScene() override;
    bool init() override;
    void onEnter() override;

    void loadCB(float dt);
    void particleEffect();
    void facebookClickCallBack(engine::Ref* sender);
    void doneMenuCallBack(engine::Ref* sender);
    void enableShareButton(engine::Ref* sender);

    void openzantoClick();
    void addToScreen();
    void emailClickCallBack(engine::Ref* sender);
    void replayClickCallBack(engine::Ref* sender);
    std::string getPicturePath() const;
    virtual void fbSharePictureDidFailed();
    virtual void fbSharePictureDidFinish();
    virtual void fbLoginDidFailed(const std::string& message);
    virtual void fbLoginDidFinish(const std::string& a, const std::string& b, const std::string& c,
                                  const std::string& d, const std::string& e, double f);
    void clickDrawButton();
    void screenshotsClickCallBack(engine::Ref* sender);
    void showStarAnimation();
    void removeStarCallFunc(engine::Node* star);
    virtual engine::Node* backgroundNode(engine::Layer* layer);
    virtual engine::Node* coverDoodleNode(engine::Layer* layer);
    virtual void didDoodleFinish(engine::Node* node, engine::Node* cover);

    engine::Layer* getBackgroundLayer() const { return _backgroundLayer; }
    engine::Layer* getPictureLayer() const { return _pictureLayer; }
    engine::Node* getPictureHolder() const { return _pictureHolder; }
    engine::MenuItemImage* getShareItem() const { return _shareItem; }
    engine::MenuItemImage* getDoneItem() const { return _doneItem; }
    engine::Layer* getButtonLayer() const { return _buttonLayer; }
    JXzantoSprite* getPortalBadge() const { return _portalBadge; }
    JXAddShortcutSprite* getShortcutButton() const { return _shortcutButton; }
    engine::Layer* getStarLayer() const { return _starLayer; }
    engine::Node* getDoodleNode() const { return _doodleNode; }

protected:
    TOV_DisplayScene() = default;

private:
    void addShareButton();
    void addDoneButton();
    void addShellWidgets();
    void shareSaved(const std::string& path, bool saved);
    void addStar();

    engine::Layer* _backgroundLayer = nullptr;
    engine::Layer* _pictureLayer = nullptr;
    engine::Layer* _doneLayer = nullptr;
    engine::Layer* _buttonLayer = nullptr;
    engine::Layer* _starLayer = nullptr;
    engine::Node* _snapshot = nullptr;  // not owned
    engine::MenuItemImage* _shareItem = nullptr;
    engine::MenuItemImage* _doneItem = nullptr;
    JXzantoSprite* _portalBadge = nullptr;
    JXAddShortcutSprite* _shortcutButton = nullptr;
    engine::Node* _pictureHolder = nullptr;
    engine::Node* _doodleNode = nullptr;  // not owned
    engine::Size _windowSize;
    engine::Vector<engine::Node*> _heldNodes;  // until scene() has added them
};
