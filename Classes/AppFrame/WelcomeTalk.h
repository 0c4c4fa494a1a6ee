// What every welcome talk does: a speaker slides in from the left over a shaded modal layer and a
// speech bubble with one of three texts grows beside its head. The first touch anywhere, even
// during the entrance, closes the talk in the next frame and tells the listener, once.
// A subclass supplies the speaker, its pictures and points, and tells its own listener.
//
//   initTalk(speaker, firstFlag, secondFlag, look)   the set-up; false when the bubble is missing
//   addSpeakerParts()                      hook: children of the speaker (before the bubble)
//   tellListener()                         hook: the talk was touched away
//   afterWelcomePeopleMoveToTargetCallBack() end of the slide-in: the bubble grows
//   setLayerTouchEnableTrue / False()      the layer's own (swallowing) touch handling
//   onTouchBegan(touch, event)             any touch: close in the next frame
//   welcomePlepleCompleteCallBack(sender)  the exit moves (cut short by the removal)
//   removeSp(sender)                       tell the listener, then leave with clean-up
//   setKeyMovePosition(point)              stored only
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
namespace JXUI {
class JXPopLayer;
}

class WelcomeTalk : public engine::Layer {
public:
    static constexpr float kShadeSeconds = 0.3f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kBubbleSeconds = 0.3f;
    static constexpr float kExitSeconds = 0.3f;

    // The text picture and its x (a share of the bubble's width), by the creation flags.
    struct Text {
        const char* picture;
        float x;
    };
    struct Look {
        const char* bubblePicture;
        engine::Vec2 bubblePoint;  // in the speaker's own space, at its resting place
        Text second;               // when the second flag is set
        Text first;                // else when the first flag is set
        Text neither;
    };

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void afterWelcomePeopleMoveToTargetCallBack();
    void setLayerTouchEnableTrue();
    void setLayerTouchEnableFalse();
    void welcomePlepleCompleteCallBack(engine::Ref* sender);
    void removeSp(engine::Ref* sender);
    void setKeyMovePosition(const engine::Vec2& point) { _keyMovePosition = point; }

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    engine::Sprite* getBubble() const { return _bubble; }
    engine::Sprite* getText() const { return _text; }
    bool isClosing() const { return _closing; }

protected:
    WelcomeTalk() = default;
    bool initTalk(engine::Sprite* speaker, bool firstFlag, bool secondFlag, const Look& look);
    virtual void addSpeakerParts() {}
    virtual void tellListener() = 0;
    engine::Sprite* speaker() const { return _speaker; }

private:
    engine::Vec2 restingPlace() const;
    bool addBubble(bool firstFlag, bool secondFlag, const Look& look);
    void listenToTouches();

    JXUI::JXPopLayer* _modalLayer = nullptr;
    engine::Size _designSize;
    engine::Sprite* _speaker = nullptr;
    engine::Sprite* _bubble = nullptr;
    engine::Sprite* _text = nullptr;
    engine::Vec2 _keyMovePosition;
    bool _closing = false;  // the close is queued once, however many touches begin
};
