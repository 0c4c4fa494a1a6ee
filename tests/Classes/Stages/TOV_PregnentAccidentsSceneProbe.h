// The street stage's steps and state, as its tests reach them (see StageProbe.h).
#pragma once

#include <vector>

#include "Classes/Stages/StageProbe.h"
#include "Stages/TOV_PregnentAccidentsScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

struct TOV_PregnentAccidentsSceneProbe {
    STAGE_PROBE_HANDLE(TOV_PregnentAccidentsSceneProbe, TOV_PregnentAccidentsScene)

    engine::Layer* getTopLayer() const { return _probed->_topLayer.get(); }
    engine::Layer* getPopUpLayer() const { return _probed->_popUpLayer.get(); }
    engine::Layer* getDoneLayer() const { return _probed->_doneLayer.get(); }
    engine::Layer* getTrayLayer() const { return _probed->_trayLayer.get(); }
    engine::Layer* getContentLayer() const { return _probed->_contentLayer.get(); }
    engine::Sprite* getStreet() const { return _probed->_street; }
    engine::Sprite* getFirstMarker() const { return _probed->_firstMarker; }
    engine::Node* getHolder() const { return _probed->_holder; }
    engine::SkeletonAnimation* getMother() const { return _probed->_mother.get(); }
    engine::Sprite* getArrow() const { return _probed->_arrow; }
    engine::Sprite* getTissueBox() const { return _probed->_tissueBox; }
    engine::Sprite* getCar() const { return _probed->_car; }
    engine::Sprite* getWheel(int i) const { return i == 0 ? _probed->_wheel1 : _probed->_wheel2; }
    const std::vector<engine::Sprite*>& getRoads() const { return _probed->_roads; }
    const std::vector<engine::Sprite*>& getBackgrounds() const { return _probed->_backgrounds; }
    engine::MenuItemImage* getDoneItem() const { return _probed->_doneItem; }
    engine::MenuItemImage* getMiniGameItem() const { return _probed->_miniGameItem; }
    engine::skeleton::TrackEntry* getWalkEntry() const { return _probed->_walkEntry.get(); }
    int getWipeCount() const { return _probed->_wipeCount; }
    bool isBusy() const { return _probed->_busy; }
    STAGE_PROBE_FORWARD(getLocalZOrder)
    STAGE_PROBE_FORWARD(getPeopleIndex)
    int getTouchState() const { return _probed->_touchState; }

    STAGE_PROBE_FORWARD(initSweatSuit)
    STAGE_PROBE_FORWARD(changeToEmergencyCarMoveIn)
    STAGE_PROBE_FORWARD(emergencyCarMoveOut)
    STAGE_PROBE_FORWARD(doneMenuItemCallback)
    STAGE_PROBE_FORWARD(jingYaAnimationEndCallback)
    STAGE_PROBE_FORWARD(dieDaoSchedule)
    STAGE_PROBE_FORWARD(changeToWomanSiteDownGroud)
    STAGE_PROBE_FORWARD(dialNumberSpeakFinish)
    STAGE_PROBE_FORWARD(waitForEmergencyCar)
    STAGE_PROBE_FORWARD(getTool)
    STAGE_PROBE_FORWARD(getHome)
    STAGE_PROBE_FORWARD(isToolDone)
    STAGE_PROBE_FORWARD(onEnter)
    STAGE_PROBE_FORWARD(didStartMovingSprite)
    STAGE_PROBE_FORWARD(didMoveSprite)
    STAGE_PROBE_FORWARD(didEndMovingSprite)
    STAGE_PROBE_FORWARD(unlockStageSucceeded)
    STAGE_PROBE_FORWARD(dialNumberFinish)
    STAGE_PROBE_FORWARD(closeLevelTipAlert)
    STAGE_PROBE_FORWARD(onTouchBegan)
};
