// The doctor who greets the player when a stage's gate has just opened: she slides in from the
// left, talks for 4 s (two mouth frames) and a speech bubble grows beside her. The first touch
// anywhere closes the pop-up in the next frame and tells the listener, once.
//
//   TOV_WelcomePeopleTalkDelegate::closeLevelTipAlert()   once, when the pop-up is touched away
//   TOV_WelcomePeopleTalk::greetAfterUnlock(popUpLayer, person, listener)
//                                          what a stage does when its gate opened: the outcome
//                                          cleared, the doctor added at the pop-up z-order
//   TOV_WelcomePeopleTalk::create(person, firstFlag, secondFlag)   the flags pick the text picture
//   setWelcomePlepleTalkDelegate(listener)   not owned; may stay null
//   afterWelcomePeopleMoveToTargetCallBack() end of the slide-in: the bubble grows
//   setLayerTouchEnableTrue / False()      the layer's own (swallowing) touch handling
//   onTouchBegan(touch, event)             any touch: close in the next frame
//   welcomePlepleCompleteCallBack(sender)  the exit moves (cut short by the removal)
//   removeSp(sender)                       tell the listener, then leave with clean-up
//   setKeyMovePosition(point)              stored only
//   getters for tests
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
namespace JXUI {
class JXPopLayer;
}

class TOV_WelcomePeopleTalkDelegate {
public:
    TOV_WelcomePeopleTalkDelegate() = default;
    virtual void closeLevelTipAlert() = 0;

protected:
    ~TOV_WelcomePeopleTalkDelegate() = default;
};

class TOV_WelcomePeopleTalk : public engine::Layer {
public:
    static constexpr float kShadeSeconds = 0.3f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kBubbleSeconds = 0.3f;
    static constexpr float kMouthFrameSeconds = 0.2f;
    static constexpr unsigned kMouthLoops = 10;
    static constexpr float kExitSeconds = 0.3f;

    static TOV_WelcomePeopleTalk* greetAfterUnlock(engine::Node* popUpLayer, int person,
                                                   TOV_WelcomePeopleTalkDelegate* listener);
    static TOV_WelcomePeopleTalk* create(int person, bool firstFlag, bool secondFlag);
    virtual bool initWithPerson(int person, bool firstFlag, bool secondFlag);
    void setWelcomePlepleTalkDelegate(TOV_WelcomePeopleTalkDelegate* listener) { _listener = listener; }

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

    engine::Sprite* getDoctor() const { return _doctor; }
    engine::Sprite* getMouth() const { return _mouth; }
    engine::Sprite* getBubble() const { return _bubble; }
    engine::Sprite* getText() const { return _text; }
    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    bool isClosing() const { return _closing; }

protected:
    TOV_WelcomePeopleTalk() = default;

private:
    engine::Vec2 restingPlace() const;
    void addMouth();
    void addBubble(bool firstFlag, bool secondFlag);
    void listenToTouches();

    JXUI::JXPopLayer* _modalLayer = nullptr;
    engine::Size _designSize;
    engine::Sprite* _doctor = nullptr;
    engine::Sprite* _mouth = nullptr;
    engine::Sprite* _bubble = nullptr;
    engine::Sprite* _text = nullptr;
    TOV_WelcomePeopleTalkDelegate* _listener = nullptr;  // not owned
    engine::Vec2 _keyMovePosition;
    bool _closing = false;  // the close is queued once, however many touches begin
};
