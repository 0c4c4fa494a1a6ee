// Stage 3, the street accident: the mother walks along the street and falls; the child wipes her
// sweat twice with a tissue from the box, hands her the phone and dials the emergency number on
// the dial pad; an ambulance drives in, takes her and drives off over a scrolling road, and the
// Done button ends the stage. The stage waits behind gate 1 until its mini-game has been won.
// The mother's one-shot animations drive the story: each step starts at the end of the last.
//
// Scene        createScene()      this layer (z 4), top 6, Done 5, content 2, tray 3, pop-up 7
// Set-up       init(): scrolling pairs, street, markers, initBody, the 1 s once-step, buttons,
//              addMiniGameTipLayer (the gate test)
// Waiting      startZouLuSchedule (1 s), unlockStageSucceeded (doctor), closeLevelTipAlert
// Walk, fall   startWalk, shuaiDaoCallBack
// Tray         initSweatSuit, playSweatSuitAnimation(sprite), showClothingTip(tag)
// Drags        didStartMovingSprite / didMoveSprite / didEndMovingSprite, suitMoveBackDesk(tool)
// Story        ManSkeletonAnEndListener(track) (the state machine), dialNumberFinish
// Ambulance    changeToEmergencyCarMoveIn, startCheLunZhuan / stopCheLunZhuan,
//              pickUpPepoleCallBack, emergencyCarMoveOut, moveRoad / moveBg (every frame),
//              finishCallback
// End          doneMenuItemCallback (and CheerfulBalloonActionEnd, the balloons' end)
// Unreached    no path of the story calls these: jingYaAnimationEndCallback and its chain
//              (changeToTreeSceneCallback, accidentCallback, changeToTrafficSceneCallback,
//              removPhotoLightLayer): two black flashes that move the mother to a street with a
//              tree and then build the tray; dieDaoSchedule, changeToWomanSiteDownGroud,
//              dialNumberSpeakFinish, waitForEmergencyCar, HomeChangePrompt,
//              getSlotBoxRectByParentNode(slot, node), manZhaYanAnimationCallback
// Tests        reach the steps and the state through a friend, TOV_PregnentAccidentsSceneProbe
#pragma once

#include <string>
#include <vector>

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/KLTouchableSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/TOV_DialNumberLayer.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
class Event;
class FiniteTimeAction;
class Layer;
class MenuItemImage;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class TOV_PregnentAccidentsScene : public JXBaseScene,
                                   public KLTouchableSpriteDelegate,
                                   public UI_CheerfulBalloonDelegate,
                                   public TOV_DialNumberLayerDelegate,
                                   public TOV_GoToMiniGameTipLayerDelegate,
                                   public TOV_WelcomePeopleTalkDelegate {
public:
    static constexpr int kStageId = 3;
    static constexpr int kTissueTag = 100;
    static constexpr int kPhoneTag = 102;
    static constexpr int kTissueIndex = 0;
    static constexpr int kPhoneIndex = 1;
    static constexpr int kStreetTag = 1000;
    static constexpr float kZouLuDelay = 1.0f;
    static constexpr float kWalkSeconds = 1.6f;
    static constexpr float kToolHomeSeconds = 0.2f;
    static constexpr float kCarWait = 1.0f;
    static constexpr float kCarInSeconds = 0.5f;
    static constexpr float kCarStopSeconds = 3.0f;
    static constexpr float kCarOutSeconds = 2.0f;
    static constexpr float kDoneAfterOut = 1.0f;
    static constexpr float kRoadStep = 10;  // per frame
    static constexpr float kBgStep = 2;     // per frame
    static constexpr float kWrapAt = -10;
    static constexpr float kBlackFadeSeconds = 0.2f;
    static constexpr float kBlackHoldSeconds = 1.0f;
    static constexpr int kTreeStreetTag = 1000;
    static constexpr int kTreeTag = 1002;
    static constexpr float kTreeWalkWait = 1.5f;
    static constexpr float kTreeWalkSeconds = 1.0f;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TOV_PregnentAccidentsScene)
    ~TOV_PregnentAccidentsScene() override;
    bool init() override;
    void onEnter() override;

    // --- KLTouchableSpriteDelegate
    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;
    // --- UI_CheerfulBalloonDelegate
    void CheerfulBalloonActionEnd() override;
    virtual void makeFinish() {}
    // --- TOV_GoToMiniGameTipLayerDelegate / TOV_DialNumberLayerDelegate / TOV_WelcomePeopleTalkDelegate
    void unlockStageSucceeded() override;
    void dialNumberFinish() override;
    void closeLevelTipAlert() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

protected:
    TOV_PregnentAccidentsScene() = default;

private:
    friend struct TOV_PregnentAccidentsSceneProbe;

    int getPeopleIndex() const { return _peopleIndex; }

    void addMiniGameTipLayer(float unused);
    void initBody();
    void startZouLuSchedule(float dt);
    void startWalk();
    void shuaiDaoCallBack();
    void initSweatSuit();
    void playSweatSuitAnimation(engine::Node* sprite);
    void showClothingTip(int tag);
    void suitMoveBackDesk(engine::Node* tool);
    void ManSkeletonAnEndListener(int track);
    void changeToEmergencyCarMoveIn();
    void startCheLunZhuan();
    void stopCheLunZhuan();
    void pickUpPepoleCallBack();
    void emergencyCarMoveOut();
    void moveRoad(float dt);
    void moveBg(float dt);
    void finishCallback(float dt);
    void doneMenuItemCallback(engine::Ref* sender);

    void jingYaAnimationEndCallback();
    void changeToTreeSceneCallback();
    void accidentCallback();
    void changeToTrafficSceneCallback();
    void removPhotoLightLayer(engine::Node* layer);
    void dieDaoSchedule(float dt);
    void changeToWomanSiteDownGroud();
    void dialNumberSpeakFinish();
    void waitForEmergencyCar();
    void HomeChangePrompt();
    engine::Rect getSlotBoxRectByParentNode(const std::string& slotName, const engine::Node* node) const;
    void manZhaYanAnimationCallback() {}

    KLTouchableSprite* getTool(int index) const;
    engine::Vec2 getHome(int index) const;
    bool isToolDone(int index) const;

    void buildScrollingPairs();
    void buildStreet();
    void buildButtons();
    void scroll(std::vector<engine::Sprite*>& pair, float step, bool road);
    engine::Vec2 markerInHolder() const;
    int toolIndex(const engine::Node* tool) const;
    void endStage();
    void blackFlash(engine::FiniteTimeAction* middle);

    engine::RefPtr<engine::Layer> _topLayer;  // held until createScene has put them in the scene
    engine::RefPtr<engine::Layer> _popUpLayer;
    engine::RefPtr<engine::Layer> _doneLayer;
    engine::RefPtr<engine::Layer> _trayLayer;
    engine::RefPtr<engine::Layer> _contentLayer;

    engine::Sprite* _street = nullptr;
    engine::Sprite* _firstMarker = nullptr;
    engine::Sprite* _car = nullptr;
    engine::Sprite* _wheel1 = nullptr;
    engine::Sprite* _wheel2 = nullptr;
    engine::RefPtr<engine::Action> _carBob;
    std::vector<engine::Sprite*> _roads;        // index 0 the right piece
    std::vector<engine::Sprite*> _backgrounds;  // index 0 the right piece
    engine::Size _winSize;
    int _peopleIndex = 1;
    engine::Node* _holder = nullptr;
    // Held so that it can be read, and its listeners dropped, after it has left the holder.
    engine::RefPtr<engine::SkeletonAnimation> _mother;
    engine::Sprite* _arrow = nullptr;
    bool _busy = false;
    // Held: the tray is emptied with the ambulance, and the phone is still told it is done later.
    std::vector<engine::RefPtr<KLTouchableSprite>> _tools;
    std::vector<engine::Vec2> _homes;
    std::vector<bool> _done;
    engine::Sprite* _tissueBox = nullptr;
    engine::MenuItemImage* _miniGameItem = nullptr;
    engine::RefPtr<engine::skeleton::TrackEntry> _walkEntry;
    int _wipeCount = -1;
    engine::MenuItemImage* _doneItem = nullptr;
    int _touchState = 0;               // nothing in the story sets the state that lets a tap on the car cheer
    engine::Sprite* _prompts[2] = {};  // never made by the stage; HomeChangePrompt removes the first
};
