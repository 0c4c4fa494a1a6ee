// The modal pop-up layer: an invisible, window-sized colour layer that claims and swallows every
// touch reaching it while it and all its ancestors are visible, so nothing beneath a pop-up can be
// touched. With self dismissal on (the default) the first touch also removes it.
//
//   PopLayerCloseDelegate                 closeView(node)
//   JXUI::JXPopLayer::create()            with its touch listener (swallowing, scene-graph order)
//   JXUI::JXPopLayer::create(child)       / create(child, ..., nullptr): children, no listener
//   setIsSelfDismiss / getIsSelfDismiss
//   setBackgroundSprite / getBackgroundSprite   removed from its own parent with the layer
//   setTouchFrame / setUnTouchFrame and getters  kept, never used for touches
//   setTarget / setOnEnterSelector / setOnExitSelector   told target->selector(layer) on enter / exit
//   removeFromParent() / closeView(node)  the layer and its background sprite leave, cleaned up
//   JXUI::JXPopLayer::create(background, scene, titleBackground, backNormal, backSelected,
//                            rightNormal, rightSelected, icon)   a dialog: any null picture is left out
//   setTitleBackground(picture)           the strip at the top edge, replacing an earlier one
//   setIcon(picture)                      centred on the title strip (only when there is one)
//   goBackCallBack(sender)                the dialog buttons: removes the layer
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;
};

namespace JXUI {

class JXPopLayer : public engine::LayerColor, public PopLayerCloseDelegate {
public:
    using NodeSelector = void (engine::Ref::*)(engine::Node*);

    static JXPopLayer* create();
    static JXPopLayer* create(engine::Node* child);
    // Children up to a null entry.
    static JXPopLayer* create(engine::Node* first, engine::Node* second, ...);
    static JXPopLayer* create(const char* background, engine::Node* scene, const char* titleBackground,
                              const char* backNormal, const char* backSelected, const char* rightNormal,
                              const char* rightSelected, const char* icon);

    bool init() override;
    void removeFromParent() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual engine::Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { _backgroundSprite = sprite; }
    virtual engine::Rect getTouchFrame() const { return _touchFrame; }
    virtual void setTouchFrame(const engine::Rect& frame) { _touchFrame = frame; }
    virtual engine::Rect getUnTouchFrame() const { return _unTouchFrame; }
    virtual void setUnTouchFrame(const engine::Rect& frame) { _unTouchFrame = frame; }
    virtual bool getIsSelfDismiss() const { return _isSelfDismiss; }
    virtual void setIsSelfDismiss(bool on) { _isSelfDismiss = on; }
    virtual engine::Ref* getTarget() const { return _target; }
    virtual void setTarget(engine::Ref* target) { _target = target; }
    virtual NodeSelector getOnExitSelector() const { return _onExitSelector; }
    virtual void setOnExitSelector(NodeSelector selector) { _onExitSelector = selector; }
    virtual NodeSelector getOnEnterSelector() const { return _onEnterSelector; }
    virtual void setOnEnterSelector(NodeSelector selector) { _onEnterSelector = selector; }
    void closeView(engine::Node* node) override;

    engine::Sprite* setTitleBackground(const char* picture);
    engine::Sprite* getTitleBackground() const { return _titleBackground; }
    void setIcon(const char* picture);
    engine::Sprite* getIcon() const { return _icon; }
    void goBackCallBack(engine::Ref* sender);

protected:
    JXPopLayer() = default;
    template <class Fill>
    static JXPopLayer* make(Fill fill);
    bool initPlain();
    bool hiddenOnScreen() const;
    void addTitleButton(const char* normal, const char* selected, bool atRight);

    engine::Sprite* _icon = nullptr;
    engine::Sprite* _titleBackground = nullptr;
    engine::Sprite* _backgroundSprite = nullptr;  // not owned
    engine::Rect _touchFrame;
    engine::Rect _unTouchFrame;
    bool _isSelfDismiss = true;
    engine::Ref* _target = nullptr;  // not retained
    NodeSelector _onExitSelector = nullptr;
    NodeSelector _onEnterSelector = nullptr;
};

}  // namespace JXUI
