// The ambulance stage's steps and state, as its tests reach them (see support/Probe.h).
#pragma once

#include "AppFrame/KLImageLabelSprite.h"
#include "Stages/TOV_AmbulanceScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Probe.h"

// Gives tests a view of the ambulance stage in two parts: getters that read its private fields
// through `_probed`, and forwarded names that run its own methods. A test can thus drive a step,
// by touch or by direct call, and then read the state it left. The getters check neither `_probed`
// nor the pointers they return, so a probe needs a stage before use and a test should expect null
// for a node that isn't there.
struct TOV_AmbulanceSceneProbe {
    PROBE_HANDLE(TOV_AmbulanceSceneProbe, TOV_AmbulanceScene)

    engine::Layer* getContentLayer() const { return _probed->_contentLayer; }
    engine::Layer* getUILayer() const { return _probed->_uiLayer; }
    engine::Layer* getTrayLayer() const { return _probed->_trayLayer; }
    engine::Layer* getPopUpLayer() const { return _probed->_popUpLayer; }
    engine::SkeletonAnimation* getMother() const { return _probed->_mother; }
    engine::Sprite* getCar() const { return _probed->_car; }
    engine::Sprite* getFinger() const { return _probed->_finger; }
    engine::Sprite* getTargetArrow() const { return _probed->_targetArrow; }
    engine::Sprite* getLockBadge() const { return _probed->_lockBadge; }
    // The index goes straight to the strips with no range check, here and in `getUpperStrip`, so
    // the caller must keep it valid.
    engine::Sprite* getLowerStrip(int i) const { return _probed->_lowerStrips[i]; }
    engine::Sprite* getUpperStrip(int i) const { return _probed->_upperStrips[i]; }
    engine::MenuItemImage* getDoneItem() const { return _probed->_doneItem; }
    engine::MenuItemImage* getGiftItem() const { return _probed->_giftItem; }
    engine::Sprite* getPopUpArrow() const { return _probed->_popUpArrow; }
    engine::Sprite* getPopUpBoard() const { return _probed->_popUpBoard; }
    engine::Sprite* getSwabMark() const { return _probed->_swabMark; }
    // Only 0 picks the first panel; any other index, 1 or 7 alike, gives the second. `getTrace`
    // chooses the same way, so one index names a matching panel and trace.
    engine::Sprite* getPanel(int i) const { return i == 0 ? _probed->_firstPanel : _probed->_secondPanel; }
    engine::ProgressTimer* getTrace(int i) const { return i == 0 ? _probed->_firstTrace : _probed->_secondTrace; }
    engine::Sprite* getThermometerBoard() const { return _probed->_thermometerBoard; }
    KLImageLabelSprite* getTemperatureLabel() const { return _probed->_temperatureLabel; }
    // The stage's raw float, separate from the label that `getTemperatureLabel` returns; compare
    // it with a tolerance.
    float getTemperature() const { return _probed->_temperature; }
    bool isOnRoad() const { return _probed->_onRoad; }
    bool isInside() const { return _probed->_inside; }
    bool isBusy() const { return _probed->_busy; }
    bool isPopUpOpen() const { return _probed->_popUpOpen; }
    // A separate flag from `isBusy`, so waiting on one says nothing about the other.
    bool isPopUpBusy() const { return _probed->_popUpBusy; }
    int getPhase() const { return _probed->_phase; }
    int getTurnCount() const { return _probed->_turnCount; }
    int getCurrentIndex() const { return _probed->_currentIndex; }

    // From here the calls run the stage's code and can change its state, unlike the getters above.
    PROBE_FORWARD(onEnter)
    PROBE_FORWARD(update)
    PROBE_FORWARD(onTouchBegan)
    PROBE_FORWARD(didStartMovingSprite)
    PROBE_FORWARD(didMoveSprite)
    PROBE_FORWARD(didEndMovingSprite)
    PROBE_FORWARD(unlockStageSucceeded)
    PROBE_FORWARD(getTool)
    PROBE_FORWARD(getPopUpTool)
    PROBE_FORWARD(isToolDone)
    PROBE_FORWARD(ShowXinTiao_01)
    PROBE_FORWARD(ShowXinTiao_02)
    PROBE_FORWARD(ShowTiwenji)
};
