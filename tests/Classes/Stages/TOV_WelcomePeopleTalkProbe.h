// The doctor pop-up's pictures, as its tests reach them (see StageProbe.h).
#pragma once

#include "Classes/Stages/StageProbe.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "engine/scene/Sprite.h"

struct TOV_WelcomePeopleTalkProbe {
    STAGE_PROBE_HANDLE(TOV_WelcomePeopleTalkProbe, TOV_WelcomePeopleTalk)

    engine::Sprite* getDoctor() const { return _probed->speaker(); }
    engine::Sprite* getMouth() const { return _probed->_mouth; }

    STAGE_PROBE_FORWARD(getBubble)
    STAGE_PROBE_FORWARD(getLocalZOrder)
    STAGE_PROBE_FORWARD(getModalLayer)
    STAGE_PROBE_FORWARD(getParent)
    STAGE_PROBE_FORWARD(getText)
    STAGE_PROBE_FORWARD(isTouchEnabled)
};
