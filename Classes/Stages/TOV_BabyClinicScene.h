// Stage 6, the baby clinic: the twins lie side by side and six tools wait on a tray. Each of the
// first four (thermometer, tape measure, scale, bottle) is used once on each twin, either twin
// first, before the next one lights; then two towels wrap the boy and the girl and are pulled up
// over them, the balloons rise and the display screen shows the twins. Towel 1 waits for a
// rewarded video; while it is locked a done button ends the stage at once.
//
// Scene        createScene()  background z 0, twins z 2, tray z 3, this layer z 4, top z 6,
//              pop-ups z 10
// Set-up       init / initBody / initTool / addLock(tool, key) / addMiniGameTipLayer (the gate)
// Lighting     setToolStatus(tool) / playSweatSuitAnimation(tool)
// The drag     didStartMovingSprite / didMoveSprite / didEndMovingSprite; showPrompt(tool) /
//              changePrompt(); the hit tests moveWenDuJi, moveJuanChi, moveWeight, moveNaiPing,
//              moveBathTowelSp, moveBathTowelSpR
// Arrival      afterMoveTool(tool) and afterMoveToolCallBack(tool): the readouts
//              (TOV_BabyClinicSceneReadouts.cpp), the towels' wrap and pull-up
// Return       spriteEndMoveChangeTexture(tool) / suitMoveBackDesk(tool) / moveTool()
// Readouts     initWenDuJiXianShiBan / updateTiWenCeshi (temperature) / updateTemperature (weight)
//              / clearWenDuNum; faces playBaby{L,R}{ZhaYan,ChiNai}Animation
// Video lock   onTouchBegan (the tap on the badge) / unlockFuncCallBack / afterPlayVideo
// Ending       doneItemCallBack / CheerfulBalloonActionEnd; unlockStageSucceeded (gate opened)
// Tests        reach the steps and the state through a friend, TOV_BabyClinicSceneProbe
#pragma once

#include <string>
#include <vector>

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/KLTouchableSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Stages/BabyClinicTables.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "engine/base/Vector.h"

namespace engine {
class Event;
class Layer;
class MenuItemImage;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class KLImageLabelSprite;
class TOV_PromptSp;

class TOV_BabyClinicScene : public JXBaseScene,
                            public KLTouchableSpriteDelegate,
                            public UI_CheerfulBalloonDelegate,
                            public TOV_GoToMiniGameTipLayerDelegate {
public:
    static constexpr int kStageId = 6;
    static constexpr int kBalloonZ = 160;
    static constexpr float kReturnSeconds = 0.2f;
    static constexpr float kTemperatureTick = 0.03f;
    static constexpr float kWeightTick = 0.05f;
    static constexpr float kMinTemperature = 96.8f, kMaxTemperature = 98.6f;
    static constexpr float kMinWeight = 6.0f, kMaxWeight = 8.4f;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TOV_BabyClinicScene)
    ~TOV_BabyClinicScene() override;
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    // --- KLTouchableSpriteDelegate
    virtual void didStartMovingSprite(KLTouchableSprite* tool) override;
    virtual void didMoveSprite(KLTouchableSprite* tool) override;
    virtual void didEndMovingSprite(KLTouchableSprite* tool) override;
    // --- UI_CheerfulBalloonDelegate
    virtual void CheerfulBalloonActionEnd() override;
    // --- TOV_GoToMiniGameTipLayerDelegate
    virtual void unlockStageSucceeded() override;

protected:
    TOV_BabyClinicScene();

private:
    friend struct TOV_BabyClinicSceneProbe;

    engine::Sprite* getFront(int twin) const { return twin == BabyClinic::kBoy ? _boyFront : _girlFront; }
    engine::Sprite* getBack(int twin) const { return twin == BabyClinic::kBoy ? _boyBack : _girlBack; }
    engine::Sprite* getFace(int twin) const { return twin == BabyClinic::kBoy ? _boyFace : _girlFace; }
    engine::ProgressTimer* getSweep(int twin) const { return twin == BabyClinic::kBoy ? _boySweep : _girlSweep; }
    TOV_PromptSp* getPrompt(int twin) const { return twin == BabyClinic::kBoy ? _leftPrompt : _rightPrompt; }
    bool isTwinDone(int twin) const { return twin == BabyClinic::kBoy ? _boyDone : _girlDone; }
    bool isTowelUp(int twin) const { return twin == BabyClinic::kBoy ? _boyTowelUp : _girlTowelUp; }

    void initBody();
    void initTool();
    void setToolStatus(KLTouchableSprite* tool);
    void playSweatSuitAnimation(KLTouchableSprite* tool);
    void showPrompt(KLTouchableSprite* tool);
    void changePrompt();

    void moveWenDuJi(KLTouchableSprite* tool);
    void moveJuanChi(KLTouchableSprite* tool);
    void moveWeight(KLTouchableSprite* tool);
    void moveNaiPing(KLTouchableSprite* tool);
    void moveBathTowelSp(KLTouchableSprite* tool);
    void moveBathTowelSpR(KLTouchableSprite* tool);

    void afterMoveTool(engine::Node* tool);
    void afterMoveToolCallBack(engine::Node* tool);
    void spriteEndMoveChangeTexture(engine::Node* tool);
    void suitMoveBackDesk(engine::Node* tool);
    void moveTool();

    void initWenDuJiXianShiBan();
    void updateTiWenCeshi(float dt);
    void updateTemperature(float dt);
    void clearWenDuNum(engine::Node* board);
    void playBabyLZhaYanAnimation(float dt);
    void playBabyRZhaYanAnimation(float dt);
    void playBabyLChiNaiAnimation(float dt);
    void playBabyRChiNaiAnimation(float dt);

    void addLock(KLTouchableSprite* tool, const char* key);
    void unlockFuncCallBack();
    void afterPlayVideo(engine::Ref* sender);
    void doneItemCallBack(engine::Ref* sender);
    void addMiniGameTipLayer();

    KLTouchableSprite* getTool(int index) const;

    using HitTest = void (TOV_BabyClinicScene::*)(KLTouchableSprite*);

    int toolIndex(const engine::Node* tool) const;
    bool bothDone() const { return _boyDone && _girlDone; }
    void clearTwins();
    void putOnTwin(KLTouchableSprite* tool, int twin);
    bool boxHits(KLTouchableSprite* tool, TOV_PromptSp* prompt) const;
    void testBoxOnBothTwins(KLTouchableSprite* tool);
    void pullUpTowel(KLTouchableSprite* towel, int twin);
    TOV_PromptSp* makeArrow(int twin, const engine::Vec2& bodyPoint);
    TOV_PromptSp* makeFinger(int twin);
    void balloonCheck();
    void readoutToolArrived(KLTouchableSprite* tool, int index);
    void removeTemperatureBoard();
    void startFace(int twin, bool drinking);
    void playFace(engine::Sprite* face, const BabyClinic::FaceAnimation& animation);
    void moveToLayer(engine::Node* tool, engine::Node* layer, int z);
    engine::Vec2 bodyToNode(int twin, const engine::Vec2& bodyPoint, const engine::Node* space, bool back = false) const;
    engine::Vec2 trayToNode(const engine::Vec2& trayPoint, const engine::Node* space) const;
    static bool hasBadge(const engine::Node* tool);

    engine::Vector<engine::Node*> _heldLayers;  // until createScene adds them
    engine::Layer* _backgroundLayer = nullptr;
    engine::Layer* _topLayer = nullptr;
    engine::Layer* _trayLayer = nullptr;
    engine::Layer* _twinsLayer = nullptr;
    engine::Layer* _popUpLayer = nullptr;
    engine::Layer* _contentLayer = nullptr;
    engine::Size _winSize;
    int _person = 1;

    engine::Vector<KLTouchableSprite*> _tools;
    std::vector<engine::Vec2> _homeSpots;
    std::vector<bool> _toolDone;
    engine::Sprite* _boyBack = nullptr;
    engine::Sprite* _boyFront = nullptr;
    engine::Sprite* _girlBack = nullptr;
    engine::Sprite* _girlFront = nullptr;
    engine::Sprite* _boyFace = nullptr;
    engine::Sprite* _girlFace = nullptr;
    engine::ProgressTimer* _boySweep = nullptr;
    engine::ProgressTimer* _girlSweep = nullptr;
    engine::MenuItemImage* _giftItem = nullptr;
    engine::MenuItemImage* _doneItem = nullptr;
    float _stripHeight = 0;

    bool _wrapPhase = true;
    bool _boyTowelUp = false;
    bool _girlTowelUp = false;
    int _currentTwin = BabyClinic::kNoTwin;
    bool _busy = false;
    bool _boyDone = false;
    bool _girlDone = false;
    bool _balloonsStarted = false;  // the two towels may both arrive after both are up
    bool _ended = false;            // the balloons and the done button may both reach the end
    TOV_PromptSp* _leftPrompt = nullptr;
    TOV_PromptSp* _rightPrompt = nullptr;

    bool _temperatureCounting = false;
    bool _weightCounting = false;
    engine::Sprite* _temperatureBoard = nullptr;
    KLImageLabelSprite* _temperatureLabel = nullptr;
    float _temperatureValue = 0;
    float _temperatureStep = 0;
    float _temperatureTarget = 0;
    KLImageLabelSprite* _weightLabel = nullptr;
    float _weightCounter = 0;
    float _weightTarget = 0;
    std::string _readoutText;
};
