// The baby clinic stage's steps and state, as its tests reach them (see support/Probe.h).
#pragma once

#include <string>

#include "AppFrame/KLImageLabelSprite.h"
#include "Stages/TOV_BabyClinicScene.h"
#include "Stages/TOV_PromptSp.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "support/Probe.h"

// Gives the clinic tests one handle on a running stage. The getters read the stage's fields as
// they stand at the moment of the call, while the forwarded names run the stage's own methods, so
// a test can send a touch and then look at what it left behind. Sprites, labels and layers come
// back as raw pointers that belong to the stage, so a caller must fetch them again once the stage
// may have replaced or removed them.
struct TOV_BabyClinicSceneProbe {
    PROBE_HANDLE(TOV_BabyClinicSceneProbe, TOV_BabyClinicScene)

    engine::Vec2 getHomeSpot(int index) const { return _probed->_homeSpots[index]; }
    // The index is a tool's, such as kTape, not a twin's, and goes unchecked into the subscript.
    bool isToolDone(int index) const { return _probed->_toolDone[index]; }
    PROBE_FORWARD(getFront)
    PROBE_FORWARD(getBack)
    PROBE_FORWARD(getFace)
    PROBE_FORWARD(getSweep)
    PROBE_FORWARD(getPrompt)
    PROBE_FORWARD(isTwinDone)
    PROBE_FORWARD(isTowelUp)
    int getCurrentTwin() const { return _probed->_currentTwin; }
    bool isBusy() const { return _probed->_busy; }
    bool isWrapPhase() const { return _probed->_wrapPhase; }
    bool isTemperatureCounting() const { return _probed->_temperatureCounting; }
    bool isWeightCounting() const { return _probed->_weightCounting; }
    // Read this before dropping the thermometer: by the end of a reading the field already holds
    // the target of the next one.
    float getTemperatureTarget() const { return _probed->_temperatureTarget; }
    float getWeightTarget() const { return _probed->_weightTarget; }
    // Returned by reference, so copy the text to compare it with a later reading.
    const std::string& getReadoutText() const { return _probed->_readoutText; }
    // Null when no board is up.
    engine::Sprite* getTemperatureBoard() const { return _probed->_temperatureBoard; }
    KLImageLabelSprite* getTemperatureLabel() const { return _probed->_temperatureLabel; }
    KLImageLabelSprite* getWeightLabel() const { return _probed->_weightLabel; }
    engine::MenuItemImage* getDoneItem() const { return _probed->_doneItem; }
    engine::MenuItemImage* getGiftItem() const { return _probed->_giftItem; }
    engine::Layer* getTrayLayer() const { return _probed->_trayLayer; }
    engine::Layer* getTwinsLayer() const { return _probed->_twinsLayer; }
    engine::Layer* getContentLayer() const { return _probed->_contentLayer; }
    engine::Layer* getPopUpLayer() const { return _probed->_popUpLayer; }
    engine::Layer* getTopLayer() const { return _probed->_topLayer; }
    bool hasEnded() const { return _probed->_ended; }

    PROBE_FORWARD(onTouchBegan)
    PROBE_FORWARD(getTool)
    PROBE_FORWARD(onEnter)
    PROBE_FORWARD(didStartMovingSprite)
    PROBE_FORWARD(didMoveSprite)
    PROBE_FORWARD(didEndMovingSprite)
    PROBE_FORWARD(unlockStageSucceeded)
};
