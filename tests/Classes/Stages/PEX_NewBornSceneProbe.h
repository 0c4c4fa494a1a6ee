// The birth stage's steps and state, as its tests reach them (see support/Probe.h).
#pragma once

#include "Stages/PEX_NewBornScene.h"
#include "Stages/TOV_PromptSp.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Probe.h"

// Reads the birth stage's private fields through the `_probed` pointer and hands tests plain
// values or borrowed pointers, while the forwarded names run the stage's own methods.
// BirthStageTest keeps one as `stage`, filled by `open()`, and its drags and waits poll these
// getters between frames. The getters don't test `_probed` for null, so `open()` must come first.
// Nothing is cached: each getter call sees the stage as it is then.
struct PEX_NewBornSceneProbe {
    PROBE_HANDLE(PEX_NewBornSceneProbe, PEX_NewBornScene)

    bool getStepFlag(int index) const {
        // The range test comes first, so index -1 or `kSlots` gives false without touching the
        // array.
        return index >= 0 && index < PEX_NewBornScene::kSlots && _probed->_stepFlags[index];
    }
    int getUseCount(int index) const {
        // Zero means either an unused tool or an index out of range. The fixture takes this count
        // as the next prompt slot: 0 before the first mask drag, and 1 is expected after it.
        return index >= 0 && index < PEX_NewBornScene::kSlots ? _probed->_useCounts[index] : 0;
    }
    bool isBusy(int index) const { return index >= 0 && index < PEX_NewBornScene::kSlots && _probed->_busy[index]; }
    // Slots are 0 to 2; others give null, as does an empty slot. The fixture's `dragOntoPrompt`
    // then aims at (-1000, -1000).
    TOV_PromptSp* getPrompt(int slot) const { return slot >= 0 && slot < 3 ? _probed->_prompts[slot].get() : nullptr; }
    TOV_PromptSp* getTapPrompt() const { return _probed->_tapPrompt.get(); }
    engine::Layer* getMotherLayer() const { return _probed->_motherLayer; }
    engine::Layer* getToolLayer() const { return _probed->_toolLayer; }
    engine::Layer* getPopUpLayer() const { return _probed->_popUpLayer; }
    engine::Node* getBabiesNode() const { return _probed->_babies; }
    engine::Sprite* getBody(bool boy) const { return boy ? _probed->_boyBody : _probed->_girlBody; }
    engine::Sprite* getFace(bool boy) const { return boy ? _probed->_boyFace : _probed->_girlFace; }
    engine::Sprite* getBlackCover() const { return _probed->_blackCover; }
    engine::Sprite* getClock() const { return _probed->_clock; }
    engine::SkeletonAnimation* getMother() const { return _probed->_mother; }
    engine::MenuItemImage* getDoneItem() const { return _probed->_doneItem; }
    engine::Sprite* getJaw(bool a) const { return a ? _probed->_jawA.get() : _probed->_jawB.get(); }
    engine::Sprite* getLowerBlade() const { return _probed->_lowerBlade.get(); }
    // The fixture's `cut()` reads this before and after its tap and expects exactly one more.
    int getCutCount() const { return _probed->_cutCount; }
    int getCurrentBaby() const { return _probed->_currentBaby; }
    int getGauzeCount() const { return _probed->_gauzeCount; }
    int getTowelCount() const { return _probed->_towelCount; }
    bool isWrapped(bool boy) const { return boy ? _probed->_boyWrapped : _probed->_girlWrapped; }
    float getBlinkInterval() const { return _probed->_blinkInterval; }

    PROBE_FORWARD(getTool)
    PROBE_FORWARD(getLocalZOrder)
    // Members no screen calls.
    PROBE_FORWARD(delegentDiAnimation)
    PROBE_FORWARD(playXinTiaoSound)
    PROBE_FORWARD(scheduleXinDianSound)
    PROBE_FORWARD(playBoyZhaYanAnimation)
    PROBE_FORWARD(getHomeSpot)
    PROBE_FORWARD(getCordPiece)
    PROBE_FORWARD(isCryingSeriesOn)
    PROBE_FORWARD(onEnter)
    PROBE_FORWARD(onTouchBegan)
    PROBE_FORWARD(didStartMovingSprite)
    PROBE_FORWARD(didMoveSprite)
    PROBE_FORWARD(didEndMovingSprite)
    PROBE_FORWARD(unlockStageSucceeded)
};
