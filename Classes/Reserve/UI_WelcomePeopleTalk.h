// A character slides in from the left and a speech bubble with one of three texts grows beside
// its head. The first touch anywhere, even during the entrance, closes the talk in the next frame
// and tells the listener, once.
//
//   UI_WelcomePeopleTalkDelegate::closeLevelTipAlert()   once, when the talk is touched away
//   UI_WelcomePeopleTalk::create(index, firstFlag, secondFlag)
//                       index picks the character "ui_smtr_<index>.png"; the second flag, else the
//                       first, picks the text picture
//   setWelcomePlepleTalkDelegate(listener)   not owned; may stay null
//   afterWelcomePeopleMoveToTargetCallBack() end of the slide-in: the bubble grows
//   setLayerTouchEnableTrue / False()        the layer's own (swallowing) touch handling
//   onTouchBegan(touch, event)               any touch: close in the next frame
//   welcomePlepleCompleteCallBack(sender)    the exit moves (cut short by the removal)
//   removeSp(sender)                         tell the listener, then leave with clean-up
//   setKeyMovePosition(point)                stored only
//   getters for tests
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
namespace JXUI {
class JXPopLayer;
}

class UI_WelcomePeopleTalkDelegate {
public:
    virtual void closeLevelTipAlert() = 0;

protected:
    ~UI_WelcomePeopleTalkDelegate() = default;
};

class UI_WelcomePeopleTalk : public engine::Layer {
public:
    static constexpr float kShadeSeconds = 0.3f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kBubbleSeconds = 0.3f;
    static constexpr float kExitSeconds = 0.3f;

    static UI_WelcomePeopleTalk* create(int index, bool firstFlag, bool secondFlag);
    virtual bool initWithIndex(int index, bool firstFlag, bool secondFlag);
    void setWelcomePlepleTalkDelegate(UI_WelcomePeopleTalkDelegate* listener) { _listener = listener; }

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
    engine::Sprite* getCharacter() const { return _character; }
    engine::Sprite* getBubble() const { return _bubble; }
    engine::Sprite* getText() const { return _text; }
    bool getSecondFlag() const { return _secondFlag; }

protected:
    UI_WelcomePeopleTalk() = default;

private:
    engine::Vec2 restingPlace() const;
    bool addBubble(bool firstFlag, bool secondFlag);
    void listenToTouches();

    JXUI::JXPopLayer* _modalLayer = nullptr;
    engine::Size _designSize;
    engine::Sprite* _character = nullptr;
    engine::Sprite* _bubble = nullptr;
    engine::Sprite* _text = nullptr;
    engine::Vec2 _keyMovePosition;
    bool _secondFlag = false;
    UI_WelcomePeopleTalkDelegate* _listener = nullptr;  // not owned
    bool _closing = false;  // the close is queued once, however many touches begin
};
