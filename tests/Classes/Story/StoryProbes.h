// Test-side friends of the story stages: what a test needs to find (a tool to drag, a button to
// tap) or to read back (a flag the screen shows only as a picture), without a public getter in the
// stage. Each probe holds the stage it looks into; `probe(stage)` makes one.
#pragma once

#include <vector>

#include "Story/TOV_DressingRoomScene.h"
#include "Story/TOV_GanLanYouLayer.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_InDressingRoomScene.h"
#include "Story/TOV_MakeOrageLayer.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "Story/TOV_StartScene.h"

struct TOV_HomeSceneProbe {
    TOV_HomeScene* home;

    KLTouchableSprite* getTool(int tag) const { return home->getTool(tag); }
    bool isToolDone(int tag) const { return home->isToolDone(tag); }
    bool isBusy() const { return home->isBusy(); }
    bool isMainSceneShown() const { return home->isMainSceneShown(); }
    engine::SkeletonAnimation* getMother() const { return home->getMother(); }
    engine::Sprite* getPromptArrow() const { return home->getPromptArrow(); }
    engine::Sprite* getFinger() const { return home->getFinger(); }
    engine::MenuItemImage* getDoneItem() const { return home->getDoneItem(); }
    engine::MenuItem* getMiniGameItem() const { return home->getMiniGameItem(); }
    engine::Layer* getToolsLayer() const { return home->getToolsLayer(); }
    engine::Layer* getPopupLayer() const { return home->getPopupLayer(); }
    void unlockStageSucceeded() const { home->unlockStageSucceeded(); }
};
inline TOV_HomeSceneProbe probe(TOV_HomeScene* home) { return {home}; }

struct TOV_DressingRoomSceneProbe {
    TOV_DressingRoomScene* room;

    engine::SkeletonAnimation* getFigures() const { return room->getFigures(); }
    engine::Node* getFigureNode() const { return room->getFigureNode(); }
    const std::vector<KLTouchableSprite*>& getItems(int category) const { return room->getItems(category); }
    engine::MenuItemImage* getCategoryButton(int category) const { return room->getCategoryButton(category); }
    engine::MenuItem* getOpenCategoryItem() const { return room->getOpenCategoryItem(); }
    engine::Menu* getCategoryMenu() const { return room->getCategoryMenu(); }
    engine::MenuItemImage* getDoneItem() const { return room->getDoneItem(); }
    engine::MenuItemImage* getRedoItem() const { return room->getRedoItem(); }
    engine::MenuItemImage* getMiniGameItem() const { return room->getMiniGameItem(); }
    engine::Sprite* getArrow(int hitFigure) const { return room->getArrow(hitFigure); }
    engine::Layer* getFlashLayer() const { return room->getFlashLayer(); }
    engine::Layer* getSpareLayer() const { return room->getSpareLayer(); }
    engine::Layer* getClothesLayer() const { return room->getClothesLayer(); }
    const DressingRoom::WornFlags& getWorn(int hitFigure) const { return room->getWorn(hitFigure); }
    int getLockedItemTag() const { return room->getLockedItemTag(); }
    bool isBusy() const { return room->isBusy(); }
    int getHitFigure() const { return room->getHitFigure(); }
    // Steps no screen reaches.
    bool checkToolUsedFinish() const { return room->checkToolUsedFinish(); }
    void setSpriteVisible(engine::Node* item) const { room->setSpriteVisible(item); }
    void afterMoveToolToTarget(engine::Node* item) const { room->afterMoveToolToTarget(item); }
    void InitWalk() const { room->InitWalk(); }
    void WalkEnd() const { room->WalkEnd(); }
};
inline TOV_DressingRoomSceneProbe probe(TOV_DressingRoomScene* room) { return {room}; }

struct TOV_InDressingRoomSceneProbe {
    TOV_InDressingRoomScene* walkIn;

    engine::SkeletonAnimation* getMother() const { return walkIn->getMother(); }
};
inline TOV_InDressingRoomSceneProbe probe(TOV_InDressingRoomScene* walkIn) { return {walkIn}; }

struct TOV_StartSceneProbe {
    TOV_StartScene* start;

    engine::MenuItemImage* getPlayItem() const { return start->getPlayItem(); }
    engine::MenuItemImage* getMusicItem() const { return start->getMusicItem(); }
    engine::MenuItemImage* getMiniGameItem() const { return start->getMiniGameItem(); }
    engine::Sprite* getTitle() const { return start->getTitle(); }
    JXMoreAppsSprite* getMoreApps() const { return start->getMoreApps(); }
    JXzantoSprite* getPortalBadge() const { return start->getPortalBadge(); }
    JXAddShortcutSprite* getShortcutButton() const { return start->getShortcutButton(); }
};
inline TOV_StartSceneProbe probe(TOV_StartScene* start) { return {start}; }

struct TOV_HallSceneProbe {
    TOV_HallScene* map;

    engine::MenuItemImage* getStageItem(int stage) const { return map->getStageItem(stage); }
    engine::Sprite* getArrow() const { return map->getArrow(); }
    engine::MenuItemImage* getBackItem() const { return map->getBackItem(); }
    engine::Sprite* getMapPicture() const { return map->getMapPicture(); }
    engine::Sprite* getAdStrip() const { return map->getAdStrip(); }
    int getSelectedLevel() const { return map->getSelectedLevel(); }
    int getMaxLevelPassed() const { return map->getMaxLevelPassed(); }
    bool bMaxStagePlayed(int unused, int stage) const { return map->bMaxStagePlayed(unused, stage); }
    // The doctor's greeting, which no screen opens.
    void initWelcomePeopleSp() const { map->initWelcomePeopleSp(); }
    TOV_WelcomePeopleTalk* getDoctor() const { return map->getDoctor(); }
    bool isDoctorShown() const { return map->isDoctorShown(); }
    bool isTouchOn() const { return map->isTouchOn(); }
    static int createRandomInt(int a, int b) { return TOV_HallScene::createRandomInt(a, b); }
};
inline TOV_HallSceneProbe probe(TOV_HallScene* map) { return {map}; }

struct TOV_SelectLevelTipLayerProbe {
    TOV_SelectLevelTipLayer* card;

    int getStage() const { return card->getStage(); }
    engine::MenuItemImage* getStartItem() const { return card->getStartItem(); }
    engine::MenuItemImage* getBackItem() const { return card->getBackItem(); }
    engine::Sprite* getStagePicture() const { return card->getStagePicture(); }
    engine::Sprite* getStageName() const { return card->getStageName(); }
    engine::Sprite* getBasePicture() const { return card->getBasePicture(); }
};
inline TOV_SelectLevelTipLayerProbe probe(TOV_SelectLevelTipLayer* card) { return {card}; }

struct TOV_MakeOrageLayerProbe {
    TOV_MakeOrageLayer* juice;

    KLTouchableSprite* getFruit() const { return juice->getFruit(); }
    KLTouchableSprite* getLid() const { return juice->getLid(); }
    KLTouchableSprite* getJar() const { return juice->getJar(); }
    KLTouchableSprite* getFirstCup() const { return juice->getFirstCup(); }
    KLTouchableSprite* getSecondCup() const { return juice->getSecondCup(); }
    engine::MenuItemImage* getStartItem() const { return juice->getStartItem(); }
    engine::Sprite* getFinger() const { return juice->getFinger(); }
    engine::Sprite* getPanel() const { return juice->getPanel(); }
    engine::Sprite* getTargetMarker() const { return juice->getTargetMarker(); }
    int getPourTarget() const { return juice->getPourTarget(); }
};
inline TOV_MakeOrageLayerProbe probe(TOV_MakeOrageLayer* juice) { return {juice}; }

struct TOV_GanLanYouLayerProbe {
    TOV_GanLanYouLayer* oil;

    KLTouchableSprite* getOilBottle() const { return oil->getOilBottle(); }
    engine::Sprite* getFrame() const { return oil->getFrame(); }
    engine::Sprite* getPicture() const { return oil->getPicture(); }
    engine::Sprite* getFinger() const { return oil->getFinger(); }
    engine::Sprite* getPourTarget() const { return oil->getPourTarget(); }
    engine::Sprite* getOilSheen() const { return oil->getOilSheen(); }
    engine::ProgressTimer* getProgressBar() const { return oil->getProgressBar(); }
    int getProgress() const { return oil->getProgress(); }
    bool isRubbingEnabled() const { return oil->isRubbingEnabled(); }
};
inline TOV_GanLanYouLayerProbe probe(TOV_GanLanYouLayer* oil) { return {oil}; }
