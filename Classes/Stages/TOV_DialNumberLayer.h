// The phone of the street-accident stage: a modal pop-up whose phone grows in, then takes only
// the keys of the emergency number in order, 9, 1, 1, and then the call key, with a rocking hand
// on the key that is due and the digits dialled so far on the screen. The call key closes the pad
// 0.2 s later and tells the listener once. Keys pressed out of turn do nothing; keys are silent.
//
//   TOV_DialNumberLayerDelegate::dialNumberFinish()   once, when the pad closes
//   TOV_DialNumberLayer::create(listener)   the listener may be null
//   private steps: selectedNine / selectedOne / selectedDial(item), the key handlers;
//   bgScaleEndCallBack(), the phone has grown: 9 is due; HomeShowPrompt(unused) /
//   HomeChangePrompt(), the hand at the due key / gone; allToolsFinishCallBack(dt) /
//   removeSp(sender), the delayed close. The step: 0 growing, 1 nine due, 2 and 3 one due, 4 call
//   due, kStepClosing after the call.
//   the tests reach the keys and the state through a friend, TOV_DialNumberLayerProbe
#pragma once

#include "AppFrame/KLTouchableSprite.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}
class KLImageLabelSprite;

class TOV_DialNumberLayerDelegate {
public:
    TOV_DialNumberLayerDelegate() = default;
    virtual void dialNumberFinish() = 0;

protected:
    ~TOV_DialNumberLayerDelegate() = default;
};

class TOV_DialNumberLayer : public engine::Layer, public KLTouchableSpriteDelegate {
public:
    static constexpr int kStepGrowing = 0;
    static constexpr int kStepNine = 1;
    static constexpr int kStepFirstOne = 2;
    static constexpr int kStepSecondOne = 3;
    static constexpr int kStepCall = 4;
    static constexpr int kStepClosing = 5;
    static constexpr float kShadeSeconds = 0.3f;
    static constexpr float kPhoneFromScale = 0.3f;
    static constexpr float kPhoneGrowSeconds = 0.2f;
    static constexpr float kCloseDelay = 0.2f;

    static TOV_DialNumberLayer* create(TOV_DialNumberLayerDelegate* listener);
    virtual bool initWithDelegate(TOV_DialNumberLayerDelegate* listener);

    // The pad drags nothing.
    void didStartMovingSprite(KLTouchableSprite*) override {}
    void didMoveSprite(KLTouchableSprite*) override {}
    void didEndMovingSprite(KLTouchableSprite*) override {}

protected:
    TOV_DialNumberLayer() = default;

private:
    friend struct TOV_DialNumberLayerProbe;

    void selectedNine(engine::Ref* item);
    void selectedOne(engine::Ref* item);
    void selectedDial(engine::Ref* item);
    void bgScaleEndCallBack();
    void HomeShowPrompt(engine::Node* unused);
    void HomeChangePrompt();
    void allToolsFinishCallBack(float dt);
    void removeSp(engine::Ref* sender);
    void ganLanYouMoveToTargetCallBack() {}
    void diGanLanYouFinishCallBack() {}
    void toolMoveToTargetCallBack() {}

    engine::MenuItemImage* getDueKey() const;

    bool buildPhone();
    void addDigits();
    void addRing();
    void showNumber(int number);

    JXUI::JXPopLayer* _modalLayer = nullptr;
    engine::Sprite* _phone = nullptr;
    TOV_DialNumberLayerDelegate* _listener = nullptr;  // not owned
    engine::Sprite* _hand = nullptr;
    engine::Sprite* _ring = nullptr;
    KLImageLabelSprite* _digits = nullptr;
    engine::MenuItemImage* _callKey = nullptr;
    engine::MenuItemImage* _oneKey = nullptr;
    engine::MenuItemImage* _nineKey = nullptr;
    int _step = kStepGrowing;
};
