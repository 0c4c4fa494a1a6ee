// The juice pop-up of the home stage: the child drops the fruit into the jar, puts the lid on, taps
// the start button (the machine runs 5 s with its sound), then pours the jar into two cups. When
// both are full the listener is told where the jar stands and the pop-up removes itself. A hand
// shows every next move; each state accepts exactly one input.
//
//   TOV_MakeOrageLayerDelegate::makeFinish(worldPoint)   once, when both cups are full
//   TOV_MakeOrageLayer::create(listener)                 the listener may be null
//   didStart/didMove/didEndMovingSprite(tool)            the drags of fruit, lid and jar
//   private: toStart(sender) (the start button) and the getters of the tools and of the hand,
//   which tests reach through TOV_MakeOrageLayerProbe
#pragma once

#include <vector>

#include "AppFrame/KLTouchableSprite.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}

class TOV_MakeOrageLayerDelegate {
public:
    TOV_MakeOrageLayerDelegate() = default;
    virtual void makeFinish(engine::Vec2 worldPoint) = 0;

protected:
    ~TOV_MakeOrageLayerDelegate() = default;
};

class TOV_MakeOrageLayer : public engine::Layer, public KLTouchableSpriteDelegate {
public:
    static constexpr int kNoPourTarget = -1;
    static constexpr float kMachineSeconds = 5.0f;
    static constexpr float kMachineSoundInterval = 2.0f;
    static constexpr const char* kMachineSound = "icemaker.mp3";

    static TOV_MakeOrageLayer* create(TOV_MakeOrageLayerDelegate* listener);
    virtual bool initWithDelegate(TOV_MakeOrageLayerDelegate* listener);

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;

protected:
    TOV_MakeOrageLayer() = default;

private:
    friend struct TOV_MakeOrageLayerProbe;

    void toStart(engine::Ref* sender);
    void goBack(engine::Ref* sender);

    KLTouchableSprite* getFruit() const { return _fruit; }
    KLTouchableSprite* getLid() const { return _lid; }
    KLTouchableSprite* getJar() const { return _jar; }
    KLTouchableSprite* getFirstCup() const { return _firstCup; }
    KLTouchableSprite* getSecondCup() const { return _secondCup; }
    engine::MenuItemImage* getStartItem() const { return _startItem; }
    engine::Sprite* getFinger() const { return _finger; }
    engine::Sprite* getPanel() const { return _panel; }
    engine::Sprite* getTargetMarker() const { return _targetMarker; }
    int getPourTarget() const { return _pourTarget; }

    enum Home { kJarHome, kFruitHome, kLidHome, kFirstCupHome, kSecondCupHome };
    enum Done { kFruitDone, kLidDone, kFirstCupDone, kSecondCupDone, kDoneCount };

    void buildPanel();
    void initTools();
    KLTouchableSprite* addTool(const char* picture, const engine::Vec2& position);
    void bgScaleEndCallBack();
    void playSweatSuitAnimation(engine::Node* tool);
    void HomeShowPrompt(engine::Node* tool);
    void HomeChangePrompt();
    engine::Vec2 inPanel(engine::Node* node, const engine::Vec2& local) const;
    void soundMachineSchedule(float dt);
    void zhaZhiFinishCallBack();
    void toolMoveToDeskCallBack();
    void toolMoveToTargetCallBack(engine::Node* tool);
    void pourInto(KLTouchableSprite* cup);
    void daoGuoZhiFinishCallBack(engine::Node* cup);
    void toolUseFinishCallBack(engine::Node* cup);
    void allToolsFinishCallBack();
    void removeSp();
    void showStartPictures(const char* normal, const char* pressed);

    JXUI::JXPopLayer* _modalLayer = nullptr;
    engine::Sprite* _panel = nullptr;
    TOV_MakeOrageLayerDelegate* _listener = nullptr;  // not owned
    engine::Sprite* _machineBody = nullptr;
    engine::Sprite* _juice = nullptr;
    KLTouchableSprite* _jar = nullptr;
    engine::Sprite* _finger = nullptr;
    engine::Sprite* _targetMarker = nullptr;
    engine::MenuItemImage* _startItem = nullptr;
    int _pourTarget = kNoPourTarget;
    KLTouchableSprite* _fruit = nullptr;
    KLTouchableSprite* _lid = nullptr;
    KLTouchableSprite* _firstCup = nullptr;
    KLTouchableSprite* _secondCup = nullptr;
    std::vector<engine::Vec2> _homes;
    std::vector<bool> _done;
    unsigned _machineSound = 0;
};
