// The TOV_BabyClinicScene's steps and state, as its tests reach them (see StageProbe.h).
#pragma once

#include <string>

#include "Classes/Stages/StageProbe.h"
#include "Stages/TOV_BabyClinicScene.h"
#include "AppFrame/KLImageLabelSprite.h"
#include "Stages/TOV_PromptSp.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

struct TOV_BabyClinicSceneProbe {
    STAGE_PROBE_HANDLE(TOV_BabyClinicSceneProbe, TOV_BabyClinicScene)

    engine::Vec2 getHomeSpot(int index) const { return _stage->_homeSpots[index]; }
    bool isToolDone(int index) const { return _stage->_toolDone[index]; }
    STAGE_PROBE_FORWARD(getFront)
    STAGE_PROBE_FORWARD(getBack)
    STAGE_PROBE_FORWARD(getFace)
    STAGE_PROBE_FORWARD(getSweep)
    STAGE_PROBE_FORWARD(getPrompt)
    STAGE_PROBE_FORWARD(isTwinDone)
    STAGE_PROBE_FORWARD(isTowelUp)
    int getCurrentTwin() const { return _stage->_currentTwin; }
    bool isBusy() const { return _stage->_busy; }
    bool isWrapPhase() const { return _stage->_wrapPhase; }
    bool isTemperatureCounting() const { return _stage->_temperatureCounting; }
    bool isWeightCounting() const { return _stage->_weightCounting; }
    float getTemperatureTarget() const { return _stage->_temperatureTarget; }
    float getWeightTarget() const { return _stage->_weightTarget; }
    const std::string& getReadoutText() const { return _stage->_readoutText; }
    engine::Sprite* getTemperatureBoard() const { return _stage->_temperatureBoard; }
    KLImageLabelSprite* getTemperatureLabel() const { return _stage->_temperatureLabel; }
    KLImageLabelSprite* getWeightLabel() const { return _stage->_weightLabel; }
    engine::MenuItemImage* getDoneItem() const { return _stage->_doneItem; }
    engine::MenuItemImage* getGiftItem() const { return _stage->_giftItem; }
    engine::Layer* getTrayLayer() const { return _stage->_trayLayer; }
    engine::Layer* getTwinsLayer() const { return _stage->_twinsLayer; }
    engine::Layer* getContentLayer() const { return _stage->_contentLayer; }
    engine::Layer* getPopUpLayer() const { return _stage->_popUpLayer; }
    engine::Layer* getTopLayer() const { return _stage->_topLayer; }
    bool hasEnded() const { return _stage->_ended; }

    STAGE_PROBE_FORWARD(onTouchBegan)
    STAGE_PROBE_FORWARD(getTool)
    STAGE_PROBE_FORWARD(onEnter)
    STAGE_PROBE_FORWARD(didStartMovingSprite)
    STAGE_PROBE_FORWARD(didMoveSprite)
    STAGE_PROBE_FORWARD(didEndMovingSprite)
    STAGE_PROBE_FORWARD(unlockStageSucceeded)
};
