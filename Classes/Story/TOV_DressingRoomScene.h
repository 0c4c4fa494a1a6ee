// The dressing room of stage 2: two figures of the mother skeleton, a tray of five clothes of the
// open category, four category buttons, and the child drags clothes onto either figure. Items 3 to
// 5 of each category wait for a rewarded video. The done button takes the photo that ends the
// stage; the redo button, offered once something was put on, starts the room afresh.
//
// Scene        createScene()  background, this layer, spare, figures, clothes, categories,
//                             flash (z 14), controls
// Set-up       init / BeginDressing / initBody / initMenu / clearAllSelectedDress(person)
// Tray         selectToolMenuItemMenuCallFunc(button)  open a category; moveOutTool(); addLock(...)
//              setSpriteTouchEnable(node) / isClothingRunningCallback()
// Dressing     didStartMovingSprite / didMoveSprite / didEndMovingSprite (the drag), showClothingTip(tag),
//              IsDressingOnBody(item) (the hit test), afterMoveTool / setSpriteVisible /
//              afterHaveMoveTool / newSuitMoveBackDesk (the item's way back), setMenuEnableTrue
// Video locks  onTouchBegan (a tap on a locked item asks for a video), unlockFuncCallBack,
//              afterPlayVideo (the video was watched: the item opens)
// Ending       doneItemCallBack, the skeleton's complete and event listeners (lights, camera,
//              flash), removPhotoLightLayer, CheerfulBalloonActionEnd (stage passed, display screen)
// Redo         undoneItemCallBack: a fresh room
// Unreached    no screen calls these: InitWalk / WalkEnd / WalkEndCallback (a walk-in of the room's
//              own, which covers its change-over to the dressing with a black flash),
//              checkToolUsedFinish (every category put on at least once), afterMoveToolToTarget /
//              playEffection (sparkles), getSlotBoxRectByParentNode(slot, node)
// Tests        the getters at the end
#pragma once

#include <string>
#include <vector>

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/KLTouchableSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Story/DressingRoomTables.h"
#include "Story/FigureDresser.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
class Event;
class Menu;
class MenuItem;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class TOV_DressingRoomScene : public JXBaseScene, public KLTouchableSpriteDelegate, public UI_CheerfulBalloonDelegate {
public:
    static constexpr int kFlashZ = 14;
    static constexpr float kFiguresScale = 0.85f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kOpeningBusySeconds = 0.4f;
    static constexpr float kDressingSeconds = 1.3f;
    static constexpr float kItemScale = 0.8f;
    static constexpr int kItemZ = 3;
    static constexpr int kDraggedItemZ = 5;
    static constexpr int kSparkleZ = 11;
    static constexpr int kArrowZ = 5;
    static constexpr int kBalloonZ = 160;
    static constexpr int kStageId = 2;
    static constexpr float kWalkScale = 0.75f;
    static constexpr float kWalkSeconds = 1.8f;
    static constexpr int kWalkBackgroundZ = 1;
    static constexpr float kWalkCoverHold = 0.1f;
    static constexpr float kWalkCoverFadeSeconds = 0.3f;
    static constexpr int kSpreadCount = 5;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TOV_DressingRoomScene)
    ~TOV_DressingRoomScene() override;
    bool init() override;
    void onEnter() override;

    // --- KLTouchableSpriteDelegate
    virtual void didStartMovingSprite(KLTouchableSprite* item) override;
    virtual void didMoveSprite(KLTouchableSprite* item) override;
    virtual void didEndMovingSprite(KLTouchableSprite* item) override;
    // --- UI_CheerfulBalloonDelegate
    virtual void CheerfulBalloonActionEnd() override;

    void BeginDressing();
    void initBody();
    void initMenu();
    void clearAllSelectedDress(int person);
    void selectToolMenuItemMenuCallFunc(engine::Ref* sender);
    void moveOutTool();
    void setSpriteTouchEnable(engine::Node* node);
    void isClothingRunningCallback();
    void addLock(KLTouchableSprite* item, const char* prefix, int itemIndex);

    void showClothingTip(int tag);
    bool IsDressingOnBody(KLTouchableSprite* item);
    void afterMoveTool(engine::Node* node);
    void setSpriteVisible(engine::Node* node);
    void afterHaveMoveTool(engine::Node* node);
    void newSuitMoveBackDesk(engine::Node* node);
    void setMenuEnableTrue(engine::Node* node);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}
    void unlockFuncCallBack();
    void afterPlayVideo(engine::Ref* object);

    void doneItemCallBack(engine::Ref* sender);
    void undoneItemCallBack(engine::Ref* sender);
    void SkeletonAnimationStartListener(int track);
    void SkeletonAnimationEndListener(int track);
    void SkeletonAnimationCompleteListener(int track, int loopCount);
    void SkeletonAnimationEventListener(int track, const engine::skeleton::Event& event);
    void removPhotoLightLayer(engine::Node* node);

    void InitWalk();
    void WalkEnd();
    void WalkEndCallback();
    bool checkToolUsedFinish() const;
    void afterMoveToolToTarget(engine::Node* node);
    void playEffection();
    engine::Rect getSlotBoxRectByParentNode(const std::string& slotName, const engine::Node* node) const;

    // --- for tests
    engine::SkeletonAnimation* getFigures() const { return _figures.get(); }
    engine::Node* getFigureNode() const { return _figureNode; }
    const std::vector<KLTouchableSprite*>& getItems(int category) const { return _items[category]; }
    engine::MenuItemImage* getCategoryButton(int category) const { return _categoryButtons[category]; }
    engine::MenuItem* getOpenCategoryItem() const { return _openCategoryItem; }
    engine::Menu* getCategoryMenu() const { return _categoryMenu; }
    engine::MenuItemImage* getDoneItem() const { return _doneItem; }
    engine::MenuItemImage* getRedoItem() const { return _redoItem; }
    engine::MenuItemImage* getMiniGameItem() const { return _miniGameItem; }
    engine::Sprite* getArrow(int hitFigure) const { return hitFigure == 1 ? _leftArrow : _rightArrow; }
    engine::Layer* getFlashLayer() const { return _flashLayer; }
    engine::Layer* getSpareLayer() const { return _spareLayer; }
    engine::Layer* getClothesLayer() const { return _clothesLayer; }
    const DressingRoom::WornFlags& getWorn(int hitFigure) const { return hitFigure == 1 ? _leftWorn : _rightWorn; }
    int getLockedItemTag() const { return _lockedItemTag; }
    bool isBusy() const { return _isBusy; }
    int getHitFigure() const { return _hitFigure; }

protected:
    TOV_DressingRoomScene() = default;

private:
    void createItems(int category);
    void endDrags();
    int openCategory() const;
    DressingRoom::WornFlags& worn(int hitFigure) { return hitFigure == 1 ? _leftWorn : _rightWorn; }
    engine::Vec2 arrowPointIn(engine::Sprite* arrow, engine::Node* space) const;
    void bindFigureListeners();
    void clearWalk();

    engine::Layer* _figureLayer = nullptr;  // the six sub-layers: retained until createScene adds them
    engine::Layer* _categoryLayer = nullptr;
    engine::Layer* _controlLayer = nullptr;
    engine::Layer* _clothesLayer = nullptr;
    engine::Layer* _flashLayer = nullptr;
    engine::Layer* _spareLayer = nullptr;
    bool _subLayersHeld = false;

    engine::Sprite* _adStrip = nullptr;
    engine::Size _winSize;
    int _peopleIndex = 1;
    engine::Node* _figureNode = nullptr;
    // Held so that, whoever owns the figures at the end, their listeners can be dropped.
    engine::RefPtr<engine::SkeletonAnimation> _figures;
    std::vector<KLTouchableSprite*> _items[DressingRoom::kCategoryCount];
    std::vector<engine::Vec2> _homes[DressingRoom::kCategoryCount];
    engine::Menu* _categoryMenu = nullptr;
    engine::MenuItem* _openCategoryItem = nullptr;
    engine::MenuItemImage* _categoryButtons[DressingRoom::kCategoryCount] = {};
    engine::MenuItemImage* _miniGameItem = nullptr;
    engine::MenuItemImage* _doneItem = nullptr;
    engine::MenuItemImage* _redoItem = nullptr;
    int _lockedItemTag = DressingRoom::kNoItemTag;
    bool _isBusy = false;
    engine::Sprite* _leftArrow = nullptr;
    engine::Sprite* _rightArrow = nullptr;
    DressingRoom::WornFlags _leftWorn, _rightWorn;
    int _hitFigure = DressingRoom::kNoFigure;
    engine::Sprite* _tableSprite = nullptr;
    bool _categoryUsed[DressingRoom::kCategoryCount] = {};
};
