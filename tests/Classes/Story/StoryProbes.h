// Test-side friends of the story stages: what a test needs to find (a tool to drag, a button to
// tap) or to read back (a flag the screen shows only as a picture), without a public getter in the
// stage. Each probe is a handle on the stage it looks into (support/Probe.h); `probe(stage)` makes one.
#pragma once

#include <vector>

#include "Story/TOV_DressingRoomScene.h"
#include "Story/TOV_GanLanYouLayer.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_InDressingRoomScene.h"
#include "Story/TOV_MakeOrageLayer.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "Story/TOV_StartScene.h"
#include "support/Probe.h"

// PROBE_HANDLE ties the struct to one stage class, and the PROBE_FORWARD lines list which of its
// members a test may reach through the handle. A new test that needs another member adds a line
// here, not a public getter in the stage.
struct TOV_HomeSceneProbe {
    PROBE_HANDLE(TOV_HomeSceneProbe, TOV_HomeScene)

    PROBE_FORWARD(getTool)
    PROBE_FORWARD(isToolDone)
    PROBE_FORWARD(isBusy)
    PROBE_FORWARD(isMainSceneShown)
    PROBE_FORWARD(getMother)
    PROBE_FORWARD(getPromptArrow)
    PROBE_FORWARD(getFinger)
    PROBE_FORWARD(getDoneItem)
    PROBE_FORWARD(getMiniGameItem)
    PROBE_FORWARD(getToolsLayer)
    PROBE_FORWARD(getPopupLayer)
    PROBE_FORWARD(unlockStageSucceeded)
};
// The overload is picked by the static type of the pointer, so a test must hold the stage as its
// own class: a plain Node pointer matches none of these functions, and a bare nullptr fits several
// of them and does not compile. The functions are inline because more than one test file includes
// this header.
inline TOV_HomeSceneProbe probe(TOV_HomeScene* home) { return {home}; }

// Most of these serve the played tests. The last group calls steps directly because play on the
// screen never gets to them.
struct TOV_DressingRoomSceneProbe {
    PROBE_HANDLE(TOV_DressingRoomSceneProbe, TOV_DressingRoomScene)

    PROBE_FORWARD(getFigures)
    PROBE_FORWARD(getFigureNode)
    PROBE_FORWARD(getItems)
    PROBE_FORWARD(getCategoryButton)
    PROBE_FORWARD(getOpenCategoryItem)
    PROBE_FORWARD(getCategoryMenu)
    PROBE_FORWARD(getDoneItem)
    PROBE_FORWARD(getRedoItem)
    PROBE_FORWARD(getMiniGameItem)
    PROBE_FORWARD(getArrow)
    PROBE_FORWARD(getFlashLayer)
    PROBE_FORWARD(getSpareLayer)
    PROBE_FORWARD(getClothesLayer)
    PROBE_FORWARD(getWorn)
    PROBE_FORWARD(getLockedItemTag)
    PROBE_FORWARD(isBusy)
    PROBE_FORWARD(getHitFigure)
    // Steps no screen reaches.
    PROBE_FORWARD(checkToolUsedFinish)
    PROBE_FORWARD(setSpriteVisible)
    PROBE_FORWARD(afterMoveToolToTarget)
    PROBE_FORWARD(InitWalk)
    PROBE_FORWARD(WalkEnd)
};
// The handle belongs to the room it was made from. After redo or a second opening, make a new one
// from the room that is running now.
inline TOV_DressingRoomSceneProbe probe(TOV_DressingRoomScene* room) { return {room}; }

// The walk-in plays by itself, so the mother is enough: her position, track and clock tell how far
// the walk has come.
struct TOV_InDressingRoomSceneProbe {
    PROBE_HANDLE(TOV_InDressingRoomSceneProbe, TOV_InDressingRoomScene)

    PROBE_FORWARD(getMother)
};
inline TOV_InDressingRoomSceneProbe probe(TOV_InDressingRoomScene* walkIn) { return {walkIn}; }

struct TOV_StartSceneProbe {
    PROBE_HANDLE(TOV_StartSceneProbe, TOV_StartScene)

    PROBE_FORWARD(getPlayItem)
    PROBE_FORWARD(getMusicItem)
    PROBE_FORWARD(getMiniGameItem)
    PROBE_FORWARD(getTitle)
    PROBE_FORWARD(getMoreApps)
    PROBE_FORWARD(getPortalBadge)
    PROBE_FORWARD(getShortcutButton)
};
inline TOV_StartSceneProbe probe(TOV_StartScene* start) { return {start}; }

// Besides the forwarded members this probe has one function written out by hand, which needs no
// map object.
struct TOV_HallSceneProbe {
    PROBE_HANDLE(TOV_HallSceneProbe, TOV_HallScene)

    PROBE_FORWARD(getStageItem)
    PROBE_FORWARD(getArrow)
    PROBE_FORWARD(getBackItem)
    PROBE_FORWARD(getMapPicture)
    PROBE_FORWARD(getAdStrip)
    PROBE_FORWARD(getSelectedLevel)
    PROBE_FORWARD(getMaxLevelPassed)
    PROBE_FORWARD(bMaxStagePlayed)
    // The doctor's greeting, which no screen opens.
    PROBE_FORWARD(initWelcomePeopleSp)
    PROBE_FORWARD(getDoctor)
    PROBE_FORWARD(isDoctorShown)
    PROBE_FORWARD(isTouchOn)
    static int createRandomInt(int a, int b) { return TOV_HallScene::createRandomInt(a, b); }
};
// Goes through a pointer, so it needs a live map; createRandomInt is static and can be called on
// the probe type itself.
inline TOV_HallSceneProbe probe(TOV_HallScene* map) { return {map}; }

struct TOV_SelectLevelTipLayerProbe {
    PROBE_HANDLE(TOV_SelectLevelTipLayerProbe, TOV_SelectLevelTipLayer)

    PROBE_FORWARD(getStage)
    PROBE_FORWARD(getStartItem)
    PROBE_FORWARD(getBackItem)
    PROBE_FORWARD(getStagePicture)
    PROBE_FORWARD(getStageName)
    PROBE_FORWARD(getBasePicture)
};
inline TOV_SelectLevelTipLayerProbe probe(TOV_SelectLevelTipLayer* card) { return {card}; }

// The markers and targets are forwarded along with the tools, so a test can drag to where the
// stage expects a tool without copying its coordinates.
struct TOV_MakeOrageLayerProbe {
    PROBE_HANDLE(TOV_MakeOrageLayerProbe, TOV_MakeOrageLayer)

    PROBE_FORWARD(getFruit)
    PROBE_FORWARD(getLid)
    PROBE_FORWARD(getJar)
    PROBE_FORWARD(getFirstCup)
    PROBE_FORWARD(getSecondCup)
    PROBE_FORWARD(getStartItem)
    PROBE_FORWARD(getFinger)
    PROBE_FORWARD(getPanel)
    PROBE_FORWARD(getTargetMarker)
    PROBE_FORWARD(getPourTarget)
};
inline TOV_MakeOrageLayerProbe probe(TOV_MakeOrageLayer* juice) { return {juice}; }

// Holds both the drawn progress bar and the progress value, so a test can compare the picture with
// the number behind it.
struct TOV_GanLanYouLayerProbe {
    PROBE_HANDLE(TOV_GanLanYouLayerProbe, TOV_GanLanYouLayer)

    PROBE_FORWARD(getOilBottle)
    PROBE_FORWARD(getFrame)
    PROBE_FORWARD(getPicture)
    PROBE_FORWARD(getFinger)
    PROBE_FORWARD(getPourTarget)
    PROBE_FORWARD(getOilSheen)
    PROBE_FORWARD(getProgressBar)
    PROBE_FORWARD(getProgress)
    PROBE_FORWARD(isRubbingEnabled)
};
inline TOV_GanLanYouLayerProbe probe(TOV_GanLanYouLayer* oil) { return {oil}; }
