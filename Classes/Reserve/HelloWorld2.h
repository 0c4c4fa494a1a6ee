// A bench layer that drives a skeleton through a table of named states read from
// "StateChange.plist" (each state: "animation_name", "loop", and condition -> next state). It
// shows a close button, a title, the skeleton with its slot outlines and a draggable picture,
// and logs a touch that lands inside the box of the balloon slot's attachment.
//
//   HelloWorld2::createScene()               a new scene holding one layer
//   HelloWorld2::create() / init()           null / false when the layer or its skeleton cannot be made
//   onTouchBegan(touch, event)               the balloon test; claims every touch
//   onTouchMoved / Ended / Cancelled         nothing
//   update(dt)                               nothing
//   changeStateWithCondition(condition)      take the current state's transition, if any
//   getLocationByTouchesInNode(touch, node)  the touch in the node's own space
//   attachmentBox()                          the balloon attachment's box in the layer's space
//   menuCloseCallback(sender)                ends the application
//   didStart/Move/EndMovingSprite            the picture's drag reports: nothing
//   getSkeleton() / getCurrentState() / getNextState() / getStateTable() / getDragPicture()
//
// The state becomes current only when the skeleton reports the new animation's start. A lookup
// that misses adds the missing name with a null value, as the table's index does.
#pragma once

#include <string>

#include "AppFrame/KLTouchableSprite.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class SkeletonAnimation;
}  // namespace engine

class HelloWorld2 : public engine::Layer, public KLTouchableSpriteDelegate {
public:
    static constexpr const char* kStateTable = "StateChange.plist";
    static constexpr const char* kJson = "ipad/armature/sylph_1.json";
    static constexpr const char* kAtlas = "ipad/armature/sylph_1.atlas";
    static constexpr const char* kBalloonSlot = "one_balloon_body";
    static constexpr const char* kFirstState = "none";
    static constexpr const char* kAnimationKey = "animation_name";
    static constexpr const char* kLoopKey = "loop";
    static constexpr float kSkeletonY = 200;
    static constexpr int kDragZ = 100;
    static constexpr float kDragXShare = 0.1f;
    static constexpr float kDragY = 50;
    static constexpr float kDragScale = 2;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(HelloWorld2)
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void menuCloseCallback(engine::Ref* sender);
    void changeStateWithCondition(const std::string& condition);
    engine::Vec2 getLocationByTouchesInNode(engine::Touch* touch, engine::Node* node) const;
    engine::Rect attachmentBox() const;

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;

    engine::SkeletonAnimation* getSkeleton() const { return _skeleton; }
    const std::string& getCurrentState() const { return _currentState; }
    const std::string& getNextState() const { return _nextState; }
    const engine::ValueMap& getStateTable() const { return _states; }
    KLTouchableSprite* getDragPicture() const { return _dragPicture; }

private:
    engine::SkeletonAnimation* _skeleton = nullptr;
    std::string _currentState;
    std::string _nextState;
    engine::ValueMap _states;
    KLTouchableSprite* _dragPicture = nullptr;
};
