// The ambulance stage's steps and state, as its tests reach them (see StageProbe.h).
#pragma once

#include "Classes/Stages/StageProbe.h"
#include "AppFrame/KLImageLabelSprite.h"
#include "Stages/TOV_AmbulanceScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

struct TOV_AmbulanceSceneProbe {
    STAGE_PROBE_HANDLE(TOV_AmbulanceSceneProbe, TOV_AmbulanceScene)

    engine::Layer* getContentLayer() const { return _stage->_contentLayer; }
    engine::Layer* getUILayer() const { return _stage->_uiLayer; }
    engine::Layer* getTrayLayer() const { return _stage->_trayLayer; }
    engine::Layer* getPopUpLayer() const { return _stage->_popUpLayer; }
    engine::SkeletonAnimation* getMother() const { return _stage->_mother; }
    engine::Sprite* getCar() const { return _stage->_car; }
    engine::Sprite* getFinger() const { return _stage->_finger; }
    engine::Sprite* getTargetArrow() const { return _stage->_targetArrow; }
    engine::Sprite* getLockBadge() const { return _stage->_lockBadge; }
    engine::Sprite* getLowerStrip(int i) const { return _stage->_lowerStrips[i]; }
    engine::Sprite* getUpperStrip(int i) const { return _stage->_upperStrips[i]; }
    engine::MenuItemImage* getDoneItem() const { return _stage->_doneItem; }
    engine::MenuItemImage* getGiftItem() const { return _stage->_giftItem; }
    engine::Sprite* getPopUpArrow() const { return _stage->_popUpArrow; }
    engine::Sprite* getPopUpBoard() const { return _stage->_popUpBoard; }
    engine::Sprite* getSwabMark() const { return _stage->_swabMark; }
    engine::Sprite* getPanel(int i) const { return i == 0 ? _stage->_firstPanel : _stage->_secondPanel; }
    engine::ProgressTimer* getTrace(int i) const { return i == 0 ? _stage->_firstTrace : _stage->_secondTrace; }
    engine::Sprite* getThermometerBoard() const { return _stage->_thermometerBoard; }
    KLImageLabelSprite* getTemperatureLabel() const { return _stage->_temperatureLabel; }
    float getTemperature() const { return _stage->_temperature; }
    bool isOnRoad() const { return _stage->_onRoad; }
    bool isInside() const { return _stage->_inside; }
    bool isBusy() const { return _stage->_busy; }
    bool isPopUpOpen() const { return _stage->_popUpOpen; }
    bool isPopUpBusy() const { return _stage->_popUpBusy; }
    int getPhase() const { return _stage->_phase; }
    int getTurnCount() const { return _stage->_turnCount; }
    int getCurrentIndex() const { return _stage->_currentIndex; }

    STAGE_PROBE_FORWARD(onEnter)
    STAGE_PROBE_FORWARD(update)
    STAGE_PROBE_FORWARD(onTouchBegan)
    STAGE_PROBE_FORWARD(didStartMovingSprite)
    STAGE_PROBE_FORWARD(didMoveSprite)
    STAGE_PROBE_FORWARD(didEndMovingSprite)
    STAGE_PROBE_FORWARD(unlockStageSucceeded)
    STAGE_PROBE_FORWARD(getTool)
    STAGE_PROBE_FORWARD(getPopUpTool)
    STAGE_PROBE_FORWARD(isToolDone)
    STAGE_PROBE_FORWARD(ShowXinTiao_01)
    STAGE_PROBE_FORWARD(ShowXinTiao_02)
    STAGE_PROBE_FORWARD(ShowTiwenji)
};
