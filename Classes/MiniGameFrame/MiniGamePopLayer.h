// The modal layer every mini-game overlay puts beneath its content: a window-sized colour layer
// (black, transparent until the overlay says otherwise) that claims and swallows every touch
// reaching it and remembers that it was touched. Controls drawn above it get their touches first.
//
//   MINIGAMEUI::MiniGamePopLayer::create()
//   setIsSelfDismiss(bool) / getIsSelfDismiss()     on by default: the first touch removes it
//   isTouched()                                     set by the first claimed touch, never reset
//   setBackgroundSprite(node) / getBackgroundSprite()   removed together with the layer
//   setTouchFrame / getTouchFrame, setUnTouchFrame / getUnTouchFrame   stored only
//   setTarget(ref), setOnEnterSelector(fn), setOnExitSelector(fn)      fn(layer) after enter / exit
//   closeView(node) / goBackCallBack(sender)        remove the layer
//   removeFromParent()                              with clean-up, and the background sprite too
//
// MiniGamePopLayerCloseDelegate is its one-call close interface.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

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

    static MiniGamePopLayer* create();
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
