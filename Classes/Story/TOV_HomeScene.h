// Stage 1, the mother at home: after a title card and her speech a tray of seven tools appears;
// the child drags each tool in turn onto her (the pear twice, the juicer opens the juice pop-up,
// two cups, the headphones twice with prenatal music, the oil bottle twice through the oil
// pop-up, the fan once a rewarded video has unlocked it) and she reacts with her animations; the
// balloons then end the stage and the display screen takes over the stage layer. While the fan is
// still locked a done button leads straight to her closing speech and the balloons.
//
//   TOV_HomeScene::createScene()     the stage's scene (the intro card replaces the running scene
//                                    with it); registered as the story's stage 1
//   TOV_HomeScene::create()          the layer alone
//   drag listener, balloon end, juice and oil pop-up results: see the base classes
//   closeLevelTipAlert()             the doctor's close: the intro's end again, 3 s later; no
//                                    doctor is ever put on this stage, so nothing calls it
//   Private, reached by no screen (tests reach them and the stage's state through a friend probe,
//   TOV_HomeSceneProbe): unlockStageSucceeded() (the unlock state back to 0),
//   addMiniGameTipLayer(delay) (reads the mother's flags of gates 1 and 2, changes nothing),
//   getSlotBoxRectByParentNode(slot, node) (where a slot of the mother is, in the node's space)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/KLTouchableSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Story/TOV_GanLanYouLayer.h"
#include "Story/TOV_HomeCareSequence.h"
#include "Story/TOV_MakeOrageLayer.h"
#include "engine/base/Vector.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace engine
class JXBgLayer;

class TOV_HomeScene : public JXBaseScene,
                      public KLTouchableSpriteDelegate,
                      public UI_CheerfulBalloonDelegate,
                      public TOV_WelcomePeopleTalkDelegate,
                      public TOV_MakeOrageLayerDelegate,
                      public TOV_GanLanYouLayerDelegate,
                      public TOV_HomeCareStage {
public:
    static constexpr const char* kFanUnlockKey = "UNLOCK_TOOL_KEY_FENGSHAN";
    static constexpr int kVideoBadgeTag = 10;
    static constexpr int kStageId = 1;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TOV_HomeScene)
    ~TOV_HomeScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;
    void CheerfulBalloonActionEnd() override;
    void closeLevelTipAlert() override;
    void makeFinish(engine::Vec2 worldPoint) override;
    void ganLanYouFinish(int pictureNumber) override;

protected:
    TOV_HomeScene() = default;

private:
    friend struct TOV_HomeSceneProbe;

    void unlockStageSucceeded();
    void addMiniGameTipLayer(float delay);
    engine::Rect getSlotBoxRectByParentNode(const std::string& slotName, const engine::Node* node) const;

    KLTouchableSprite* getTool(int tag) const;
    engine::SkeletonAnimation* getMother() const { return _mother; }
    engine::Sprite* getPromptArrow() const { return _promptArrow; }
    engine::Sprite* getFinger() const { return _finger; }
    engine::MenuItemImage* getDoneItem() const { return _doneItem; }
    engine::MenuItem* getMiniGameItem() const { return _miniGameItem; }
    engine::Layer* getToolsLayer() const { return _toolsLayer; }
    engine::Layer* getPopupLayer() const { return _popupLayer; }
    bool isMainSceneShown() const { return _mainSceneShown; }
    bool isBusy() const { return _isBusy; }
    bool isToolDone(int tag) const;

    // TOV_HomeCareStage
    void careStartIdle() override;
    void careBuildTray() override { initSweatSuit(); }
    void careBringBack(int tag, const char* newPicture) override;
    void careMarkDone(int tag) override;
    void careAdvance(int tag, float delay) override;
    void careSlideInLateTools() override;
    void careOpenOilPopup(int pictureNumber) override;
    bool careMusicSwitchOn() const override;

    void DonnotTouchBlackInfoLayer() {}
    void showAfterPressAction();
    void showMainScene();
    void addDoneButton();
    void addPromptArrow();
    void initSweatSuit();
    void playSweatSuitAnimation(engine::Node* tool);
    void suitMoveBackDesk(engine::Node* tool);
    void toolMoveToDeskCallback(engine::Node* tool);
    void toolMoveToDeskCallBack();
    void HomeShowPrompt(engine::Node* tool);
    void HomeChangePrompt();
    void addLock(engine::Node* tool, const char* key);
    void unlockFuncCallBack();
    void afterPlayVideo(engine::Ref* object);
    void doneMenuItemCallback(engine::Ref* sender);
    void showClothingTip(int tag);
    void startIdleCallback(float dt);
    void SkeletonAnimationEndListener(int track);
    bool fanShownOnScreen() const;
    int indexOf(engine::Node* tool) const;
    void setGrey(engine::Node* tool, bool grey);

    engine::Sprite* _tableSprite = nullptr;
    engine::Sprite* _promptArrow = nullptr;
    bool _mainSceneShown = false;
    JXBgLayer* _backgroundLayer = nullptr;
    engine::Layer* _overlayLayer = nullptr;
    engine::Layer* _doneLayer = nullptr;
    engine::Layer* _toolsLayer = nullptr;
    engine::Layer* _stageLayer = nullptr;
    engine::Layer* _popupLayer = nullptr;
    engine::Size _winSize;
    engine::Sprite* _titleCard = nullptr;
    engine::SkeletonAnimation* _mother = nullptr;
    int _peopleIndex = 0;
    bool _isBusy = false;
    engine::Vector<KLTouchableSprite*> _tools;
    std::vector<engine::Vec2> _toolHomes;
    std::vector<bool> _toolDone;
    KLTouchableSprite* _fan = nullptr;
    engine::Sprite* _finger = nullptr;
    engine::MenuItem* _miniGameItem = nullptr;
    engine::MenuItemImage* _doneItem = nullptr;
    std::unique_ptr<TOV_HomeCareSequence> _care;
    engine::Vector<engine::Node*> _heldLayers;  // until createScene adds them
};
