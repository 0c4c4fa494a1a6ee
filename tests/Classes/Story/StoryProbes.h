// Test-side friends of the story stages: what a test needs to find (a tool to drag, a button to
// tap) or to read back (a flag the screen shows only as a picture), without a public getter in the
// stage. Each probe holds the stage it looks into; `probe(stage)` makes one.
#pragma once

#include <vector>

#include "Story/TOV_DressingRoomScene.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_InDressingRoomScene.h"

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
