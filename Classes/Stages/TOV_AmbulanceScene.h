// Stage 4, the ride to the hospital. On the road the ambulance drives over a landscape that
// scrolls in two strips while a finger points at it; the first tap fades through black to the
// inside, where the mother lies and a tray holds five tools used in a fixed order (respirator,
// drip, heart monitor, thermometer, sweat cloth). Each tool is dropped twice on the blinking arrow:
// the first drop starts her care animation, which turns her under a black cut and then halts; the
// second drop lets it run on to a second cut, her resting pose and the next tool. The drip opens a
// pop-up with three tools of its own, the heart monitor brings two beating panels, the thermometer
// a counting readout. The sweat cloth waits for a rewarded video; while it is locked the done
// button may end the stage without it. Done raises the balloons; their end saves the pass flag and
// shows the display screen. The stage sits behind gate 2.
//
//   TOV_AmbulanceScene::createScene()    the stage's scene; registered as the story's stage 4
//   TOV_AmbulanceScene::create()         the stage layer alone (its member layers held until added)
//   the road        OnRoad, ShakeCar(node), update(dt) (the strips scroll for as long as it lives)
//   the tap         onTouchBegan (always claims), OnDressingBoyAndGirl (inside), removPassLayer
//   the tray        intTools, playToolAnimation(sprite), showToolTip(tag), toolMoveBackDesk(tool)
//   the drags       didStartMovingSprite / didMoveSprite / didEndMovingSprite (tray or drip pop-up)
//   the mother      SkeletonAnimationEventListener(track, event) drives the care; the other three
//                   listeners do nothing; TurnPeopleCallback / removLightLayer: the black cuts
//   the sub-screens ShowDiaoZhengPop, tx_toolMoveBackDesk(tool), ShowXinTiao_01/_02 and their trace
//                   steps, ShowTiwenji, ShowTiwenjiCallback, UpdateTiwenji, ShowTiwenjiEndCallback
//   the lock        videoUnlockSportTool(object): observer of the rewarded-video completion
//   the end         doneItemCallBack(item), showDoneButton(on), CheerfulBalloonActionEnd()
//   the gate        addMiniGameTipLayer(), unlockStageSucceeded()
//   the tests reach the steps and the state through a friend, TOV_AmbulanceSceneProbe
#pragma once

#include <vector>

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/KLTouchableSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "engine/base/Vector.h"

namespace engine {
class LayerColor;
class MenuItemImage;
class ProgressTimer;
class Scene;
class SkeletonAnimation;
class Sprite;
namespace skeleton {
struct Event;
}
}  // namespace engine
class KLImageLabelSprite;

class TOV_AmbulanceScene : public JXBaseScene,
                           public KLTouchableSpriteDelegate,
                           public UI_CheerfulBalloonDelegate,
                           public TOV_GoToMiniGameTipLayerDelegate {
public:
    static constexpr int kStageId = 4;
    static constexpr const char* kClothUnlockKey = "TOV_NV_Ambulance_VIDEO_UNLOCK_1";

    // Tray tools by tag; play index = tag - kRespiratorTag.
    static constexpr int kRespiratorTag = 100;
    static constexpr int kDripTag = 101;
    static constexpr int kMonitorTag = 102;
    static constexpr int kThermometerTag = 103;
    static constexpr int kClothTag = 104;
    static constexpr int kToolCount = 5;
    // Drip pop-up tools by tag; index = tag - kSwabTag.
    static constexpr int kSwabTag = 200;
    static constexpr int kNeedleTag = 201;
    static constexpr int kTapeTag = 202;
    static constexpr int kPopUpToolCount = 3;

    // The road.
    static constexpr float kLowerStripStep = 16;
    static constexpr float kUpperStripStep = 6;
    static constexpr float kUpperStripY = 474;
    static constexpr float kFadeSeconds = 0.2f;
    // The tray and the cuts.
    static constexpr float kTrayY = 90;
    static constexpr float kHomeSeconds = 0.2f;
    static constexpr float kCutSeconds = 0.1f;
    // The sub-screens.
    static constexpr float kTraceInterval = 0.1f;
    static constexpr float kTraceStep = 4;
    static constexpr double kTraceEnd = 92.30769276618958;
    static constexpr float kReadoutInterval = 0.1f;
    static constexpr float kFeverLine = 98;
    static constexpr const char* kBeep = "xindiantu.mp3";

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TOV_AmbulanceScene)
    ~TOV_AmbulanceScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;
    void CheerfulBalloonActionEnd() override;
    void unlockStageSucceeded() override;

protected:
    TOV_AmbulanceScene() = default;

private:
    friend struct TOV_AmbulanceSceneProbe;

    // Tools by tag (null when none has it) and whether one is done.
    KLTouchableSprite* getTool(int tag) const;
    KLTouchableSprite* getPopUpTool(int tag) const;
    bool isToolDone(int tag) const;

    // --- the stage's steps
    void OnRoad();
    void ShakeCar(engine::Node* node);
    void OnDressingBoyAndGirl();
    void removPassLayer(engine::Node* cover);
    void intTools();
    void playToolAnimation(engine::Node* sprite);
    void showToolTip(int tag);
    void toolMoveBackDesk(engine::Node* tool);
    void ShowNewHuXijiTool(engine::Node*) {}
    void SkeletonAnimationEventListener(int track, const engine::skeleton::Event& event);
    void SkeletonAnimationStartListener(int) {}
    void SkeletonAnimationEndListener(int) {}
    void SkeletonAnimationCompleteListener(int, int) {}
    void TurnPeopleCallback(engine::Node* node);
    void removLightLayer(engine::Node* node);
    void doneItemCallBack(engine::Ref* item);
    void showDoneButton(bool on);
    void videoUnlockSportTool(engine::Ref* object);
    void addMiniGameTipLayer();
    void loadCB(float dt);

    void ShowDiaoZhengPop();
    void tx_toolMoveBackDesk(engine::Node* tool);
    void ShowXinTiao_01();
    void ShowXinTiao_02();
    void BeginningXinDianTuCallback_01();
    void BeginningXinDianTuCallback_02();
    void ProcessXindiantuSchedule_01(float dt);
    void ProcessXindiantuSchedule_02(float dt);
    void ShowXintiaoEnd_01(engine::Node* node);
    void ShowXintiaoEnd_02(engine::Node* node);
    void ShowTiwenji();
    void ShowTiwenjiCallback(engine::Node* board);
    void UpdateTiwenji(float dt);
    void ShowTiwenjiEndCallback(engine::Node* board);

    int indexOf(const engine::Vector<KLTouchableSprite*>& tools, const engine::Node* tool) const;
    void setWhite(engine::Node* tool, bool white);
    void setSlotAlpha(const char* slot, bool shown);
    engine::LayerColor* blackLayer() const;
    void startCareAnimation(int index);
    void popUpHit(KLTouchableSprite* tool, int index);
    void closeDripPopUp();
    engine::ProgressTimer* addTrace(engine::Sprite* panel);
    void stepTrace(engine::ProgressTimer* trace);
    void showTemperature();
    engine::Vec2 thermometerBoardStart(const engine::Sprite* board) const;

    engine::Layer* _contentLayer = nullptr;
    engine::Layer* _uiLayer = nullptr;
    engine::Layer* _trayLayer = nullptr;
    engine::Layer* _popUpLayer = nullptr;
    engine::Size _winSize;
    engine::Sprite* _adStrip = nullptr;
    engine::Sprite* _lockBadge = nullptr;
    engine::SkeletonAnimation* _mother = nullptr;
    int _peopleIndex = 1;
    engine::MenuItemImage* _doneItem = nullptr;
    engine::MenuItemImage* _giftItem = nullptr;
    engine::Sprite* _targetArrow = nullptr;
    engine::Sprite* _car = nullptr;
    engine::Sprite* _lowerStrips[2] = {nullptr, nullptr};
    engine::Sprite* _upperStrips[2] = {nullptr, nullptr};
    engine::Sprite* _finger = nullptr;
    bool _onRoad = false;
    bool _inside = false;
    engine::LayerColor* _cover = nullptr;
    engine::Sprite* _interior = nullptr;
    bool _busy = false;
    int _currentIndex = -1;
    engine::Vector<KLTouchableSprite*> _tools;
    std::vector<engine::Vec2> _homes;
    std::vector<bool> _done;
    int _phase = 1;
    int _turnCount = 0;
    engine::LayerColor* _flash = nullptr;

    bool _popUpBusy = false;
    bool _popUpOpen = false;
    int _popUpIndex = -1;
    engine::Sprite* _popUpBoard = nullptr;
    engine::Vector<KLTouchableSprite*> _popUpTools;
    std::vector<engine::Vec2> _popUpHomes;
    std::vector<bool> _popUpDone;
    engine::Sprite* _arm = nullptr;
    engine::Sprite* _swabMark = nullptr;
    engine::Sprite* _popUpArrow = nullptr;
    engine::Vector<engine::Node*> _popUpNodes;  // what the pop-up put on the pop-up layer
    engine::Sprite* _firstPanel = nullptr;
    engine::ProgressTimer* _firstTrace = nullptr;
    engine::Sprite* _secondPanel = nullptr;
    engine::ProgressTimer* _secondTrace = nullptr;
    engine::Sprite* _thermometerBoard = nullptr;
    float _temperature = 0;
    KLImageLabelSprite* _temperatureLabel = nullptr;

    engine::Vector<engine::Node*> _heldLayers;  // until createScene adds them
};
