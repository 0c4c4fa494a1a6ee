// The gate pop-up's state, as its tests reach them (see support/Probe.h).
#pragma once

#include "AppFrame/JXPopLayer.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "support/Probe.h"

// Shows the gate pop-up's state to the tests, which read it but get no step to run here. The stage
// number picks the challenge: the clinic's tests subtract kFirstGatedStage from it to index
// MinigameGateGameIds.
struct TOV_GoToMiniGameTipLayerProbe {
    PROBE_HANDLE(TOV_GoToMiniGameTipLayerProbe, TOV_GoToMiniGameTipLayer)

    int getStage() const { return _probed->_stage; }
    // Tells the board's flag apart from its sprite, which getBoard hands out separately.
    bool isBoardShown() const { return _probed->_boardShown; }
    engine::Sprite* getBoard() const { return _probed->_board; }
    engine::Sprite* getLock() const { return _probed->_lock; }
    engine::MenuItemImage* getPlayItem() const { return _probed->_playItem; }
    engine::MenuItemImage* getCloseItem() const { return _probed->_closeItem; }
    JXUI::JXPopLayer* getModalLayer() const { return _probed->_modalLayer; }

    PROBE_FORWARD(getParent)
    PROBE_FORWARD(getLocalZOrder)
    PROBE_FORWARD(getNumberOfRunningActions)
};
