// The street stage's steps and state, as its tests reach them (see support/Probe.h).
#pragma once

#include <vector>

#include "Stages/TOV_PregnentAccidentsScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "support/Probe.h"

// Opens the street stage to its tests, both as state to read and as steps to run. The forwarded
// methods include callbacks and scheduled steps, so a test can enter the story in the middle
// instead of playing up to it. Such a call skips whatever the earlier steps would have set up, so
// the test has to bring the stage into a fitting state first. The getters then show what the step
// changed.
struct TOV_PregnentAccidentsSceneProbe {
    PROBE_HANDLE(TOV_PregnentAccidentsSceneProbe, TOV_PregnentAccidentsScene)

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
    // Index 0 gives the first wheel and any other number the second, so a wrong index goes
    // unnoticed.
    engine::Sprite* getWheel(int i) const { return i == 0 ? _probed->_wheel1 : _probed->_wheel2; }
    // A reference to the stage's own list, so do not hold iterators into it across a step that may
    // change it.
    const std::vector<engine::Sprite*>& getRoads() const { return _probed->_roads; }
    const std::vector<engine::Sprite*>& getBackgrounds() const { return _probed->_backgrounds; }
    engine::MenuItemImage* getDoneItem() const { return _probed->_doneItem; }
    engine::MenuItemImage* getMiniGameItem() const { return _probed->_miniGameItem; }
    // Null while the stage holds no walk entry.
    engine::skeleton::TrackEntry* getWalkEntry() const { return _probed->_walkEntry.get(); }
    int getWipeCount() const { return _probed->_wipeCount; }
    bool isBusy() const { return _probed->_busy; }
    PROBE_FORWARD(getLocalZOrder)
    PROBE_FORWARD(getPeopleIndex)
    int getTouchState() const { return _probed->_touchState; }

    PROBE_FORWARD(initSweatSuit)
    PROBE_FORWARD(changeToEmergencyCarMoveIn)
    PROBE_FORWARD(emergencyCarMoveOut)
    PROBE_FORWARD(doneMenuItemCallback)
    PROBE_FORWARD(jingYaAnimationEndCallback)
    PROBE_FORWARD(dieDaoSchedule)
    PROBE_FORWARD(changeToWomanSiteDownGroud)
    PROBE_FORWARD(dialNumberSpeakFinish)
    PROBE_FORWARD(waitForEmergencyCar)
    PROBE_FORWARD(getTool)
    PROBE_FORWARD(getHome)
    PROBE_FORWARD(isToolDone)
    PROBE_FORWARD(onEnter)
    PROBE_FORWARD(didStartMovingSprite)
    PROBE_FORWARD(didMoveSprite)
    PROBE_FORWARD(didEndMovingSprite)
    PROBE_FORWARD(unlockStageSucceeded)
    PROBE_FORWARD(dialNumberFinish)
    PROBE_FORWARD(closeLevelTipAlert)
    PROBE_FORWARD(onTouchBegan)
};
