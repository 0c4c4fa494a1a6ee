// The oil pop-up of the home stage: the child drops the bottle on the marked spot of the belly
// picture, drops of oil fall and a puddle spreads, the bottle leaves and a hand shows how to rub;
// every rub across the oil (a move of more than 10 points inside it) fills the bar by one, and
// 2 s after it is full the listener is told with the picture number and the pop-up goes.
//
//   TOV_GanLanYouLayerDelegate::ganLanYouFinish(pictureNumber)
//   TOV_GanLanYouLayer::create(listener, pictureNumber)    the listener may be null
//   didStart/didMove/didEndMovingSprite(bottle)
//   onTouchBegan / onTouchMoved                            the rubbing
//   private: the getters, which tests reach through TOV_GanLanYouLayerProbe
#pragma once

#include "AppFrame/KLTouchableSprite.h"
#include "engine/scene/Layer.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}

class TOV_GanLanYouLayerDelegate {
public:
    TOV_GanLanYouLayerDelegate() = default;
    virtual void ganLanYouFinish(int pictureNumber) = 0;

protected:
    ~TOV_GanLanYouLayerDelegate() = default;
};

class TOV_GanLanYouLayer : public engine::Layer, public KLTouchableSpriteDelegate {
public:
    static constexpr int kFullProgress = 100;
    static constexpr float kRubStep = 10;
    static constexpr float kFinishDelay = 2.0f;

    static TOV_GanLanYouLayer* create(TOV_GanLanYouLayerDelegate* listener, int pictureNumber);
    virtual bool initWithDelegate(TOV_GanLanYouLayerDelegate* listener, int pictureNumber);

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

protected:
    TOV_GanLanYouLayer() = default;

private:
    friend struct TOV_GanLanYouLayerProbe;

    void removeSp();
    void toolMoveToTargetCallBack() {}

    KLTouchableSprite* getOilBottle() const { return _oilBottle; }
    engine::Sprite* getFrame() const { return _frameSprite; }
    engine::Sprite* getPicture() const { return _pictureSprite; }
    engine::Sprite* getFinger() const { return _finger; }
    engine::Sprite* getPourTarget() const { return _pourTarget; }
    engine::Sprite* getOilSheen() const { return _oilSheen; }
    engine::ProgressTimer* getProgressBar() const { return _progressBar; }
    int getProgress() const { return _progress; }
    bool isRubbingEnabled() const { return _rubbingEnabled; }

    void bgScaleEndCallBack();
    void HomeShowPrompt(engine::Node* sprite);
    void HomeChangePrompt();
    void ganLanYouMoveToTargetCallBack();
    void diGanLanYouFinishCallBack();
    void allToolsFinishCallBack(float dt);
    engine::Vec2 rubPoint(engine::Touch* touch) const;
    bool inRubbingArea(const engine::Vec2& point) const;
    void countRub();

    JXUI::JXPopLayer* _modalLayer = nullptr;
    engine::Sprite* _frameSprite = nullptr;
    TOV_GanLanYouLayerDelegate* _listener = nullptr;  // not owned
    engine::Sprite* _pictureSprite = nullptr;
    engine::Sprite* _finger = nullptr;
    engine::Sprite* _pourTarget = nullptr;
    bool _rubbingEnabled = false;
    engine::Sprite* _oilPuddle = nullptr;
    engine::Sprite* _oilSheen = nullptr;
    engine::ProgressTimer* _progressBar = nullptr;
    KLTouchableSprite* _oilBottle = nullptr;
    int _progress = 0;
    engine::Vec2 _lastTouch;
    int _pictureNumber = 0;
};
