// The birth stage's steps and state, as its tests reach them (see StageProbe.h).
#pragma once

#include "Classes/Stages/StageProbe.h"
#include "Stages/PEX_NewBornScene.h"
#include "Stages/TOV_PromptSp.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

struct PEX_NewBornSceneProbe {
    STAGE_PROBE_HANDLE(PEX_NewBornSceneProbe, PEX_NewBornScene)

    bool getStepFlag(int index) const {
        return index >= 0 && index < PEX_NewBornScene::kSlots && _probed->_stepFlags[index];
    }
    int getUseCount(int index) const {
        return index >= 0 && index < PEX_NewBornScene::kSlots ? _probed->_useCounts[index] : 0;
    }
    bool isBusy(int index) const { return index >= 0 && index < PEX_NewBornScene::kSlots && _probed->_busy[index]; }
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
    int getCutCount() const { return _probed->_cutCount; }
    int getCurrentBaby() const { return _probed->_currentBaby; }
    int getGauzeCount() const { return _probed->_gauzeCount; }
    int getTowelCount() const { return _probed->_towelCount; }
    bool isWrapped(bool boy) const { return boy ? _probed->_boyWrapped : _probed->_girlWrapped; }
    float getBlinkInterval() const { return _probed->_blinkInterval; }

    STAGE_PROBE_FORWARD(getTool)
    STAGE_PROBE_FORWARD(getLocalZOrder)
    // Members no screen calls.
    STAGE_PROBE_FORWARD(delegentDiAnimation)
    STAGE_PROBE_FORWARD(playXinTiaoSound)
    STAGE_PROBE_FORWARD(scheduleXinDianSound)
    STAGE_PROBE_FORWARD(playBoyZhaYanAnimation)
    STAGE_PROBE_FORWARD(getHomeSpot)
    STAGE_PROBE_FORWARD(getCordPiece)
    STAGE_PROBE_FORWARD(isCryingSeriesOn)
    STAGE_PROBE_FORWARD(onEnter)
    STAGE_PROBE_FORWARD(onTouchBegan)
    STAGE_PROBE_FORWARD(didStartMovingSprite)
    STAGE_PROBE_FORWARD(didMoveSprite)
    STAGE_PROBE_FORWARD(didEndMovingSprite)
    STAGE_PROBE_FORWARD(unlockStageSucceeded)
};
