// The modal layer every mini-game overlay puts beneath its content: a window-sized colour layer
// (black, transparent until the overlay says otherwise) that claims and swallows every touch
// reaching it and remembers that it was touched. Controls drawn above it get their touches first.
//
//   MINIGAMEUI::MiniGamePopLayer::create()          with its swallowing touch listener
//   MINIGAMEUI::MiniGamePopLayer::create(child) / create(children)   the children, no listener
//   MINIGAMEUI::MiniGamePopLayer::create(background, scene, titleBackground, firstNormal,
//       firstSelected, secondNormal, secondSelected, icon)   a dialog; empty names are left out
//   setIsSelfDismiss(bool) / getIsSelfDismiss()     on by default: the first touch removes it
//   isTouched()                                     set by the first claimed touch, never reset
//   setBackgroundSprite(node) / getBackgroundSprite()   removed together with the layer
//   setTouchFrame / getTouchFrame, setUnTouchFrame / getUnTouchFrame   stored only
//   setTarget(ref), setOnEnterSelector(fn), setOnExitSelector(fn)      fn(layer) after enter / exit
//   closeView(node) / goBackCallBack(sender)        remove the layer
//   removeFromParent()                              with clean-up, and the background sprite too
//   setTitleBackground(picture)                     a strip hung from the top-left, replacing one
//   setIcon(picture)                                centred on the title strip; nothing without one
//   getTitleBackground() / getIcon()
//
// MiniGamePopLayerCloseDelegate is its one-call close interface.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

class MiniGamePopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~MiniGamePopLayerCloseDelegate() = default;
};

namespace MINIGAMEUI {

class MiniGamePopLayer : public engine::LayerColor, public MiniGamePopLayerCloseDelegate {
public:
    using Selector = std::function<void(engine::Node*)>;

    ENGINE_CREATE_FUNC(MiniGamePopLayer)
    static MiniGamePopLayer* create(engine::Node* child);
    static MiniGamePopLayer* create(const std::vector<engine::Node*>& children);
    static MiniGamePopLayer* create(const std::string& background, engine::Node* scene,
                                    const std::string& titleBackground, const std::string& firstNormal,
                                    const std::string& firstSelected, const std::string& secondNormal,
                                    const std::string& secondSelected, const std::string& icon);
    bool init() override;
    bool initWithChildren(const std::vector<engine::Node*>& children);

    virtual engine::Node* getBackgroundSprite() const { return _backgroundSprite.get(); }
    virtual void setBackgroundSprite(engine::Node* sprite) { _backgroundSprite = sprite; }
    virtual engine::Rect getTouchFrame() const { return _touchFrame; }
    virtual void setTouchFrame(const engine::Rect& frame) { _touchFrame = frame; }
    virtual engine::Rect getUnTouchFrame() const { return _unTouchFrame; }
    virtual void setUnTouchFrame(const engine::Rect& frame) { _unTouchFrame = frame; }
    virtual bool getIsSelfDismiss() const { return _selfDismiss; }
    virtual void setIsSelfDismiss(bool on) { _selfDismiss = on; }
    virtual engine::Ref* getTarget() const { return _target.get(); }
    virtual void setTarget(engine::Ref* target) { _target = target; }
    virtual const Selector& getOnExitSelector() const { return _onExit; }
    virtual void setOnExitSelector(Selector fn) { _onExit = std::move(fn); }
    virtual const Selector& getOnEnterSelector() const { return _onEnter; }
    virtual void setOnEnterSelector(Selector fn) { _onEnter = std::move(fn); }
    bool isTouched() const { return _touched; }

    engine::Sprite* setTitleBackground(const std::string& picture);
    engine::Sprite* getTitleBackground() const { return _titleBackground; }
    void setIcon(const std::string& picture);
    engine::Sprite* getIcon() const { return _icon; }

    void closeView(engine::Node* node) override;
    void goBackCallBack(engine::Ref* sender);
    void removeFromParent() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    MiniGamePopLayer() = default;

private:
    bool isShownWithAncestors() const;
    void addTitleButton(const std::string& normal, const std::string& selected, bool atRight);

    // Children of the layer (or of its title strip): the scene graph owns them.
    engine::Sprite* _icon = nullptr;
    engine::Sprite* _titleBackground = nullptr;

    engine::RefPtr<engine::Node> _backgroundSprite;
    engine::Rect _touchFrame;
    engine::Rect _unTouchFrame;
    bool _selfDismiss = true;
    engine::RefPtr<engine::Ref> _target;
    Selector _onExit;
    Selector _onEnter;
    bool _touched = false;
};

}  // namespace MINIGAMEUI
