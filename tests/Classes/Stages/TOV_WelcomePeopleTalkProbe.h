// The doctor pop-up's pictures, as its tests reach them (see support/Probe.h).
#pragma once

#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "engine/scene/Sprite.h"
#include "support/Probe.h"

// Reaches the doctor pop-up's pictures and text for the tests. The doctor comes from the pop-up's
// speaker() method and the mouth from a field, both as pointers the pop-up keeps.
struct TOV_WelcomePeopleTalkProbe {
    PROBE_HANDLE(TOV_WelcomePeopleTalkProbe, TOV_WelcomePeopleTalk)

    engine::Sprite* getDoctor() const { return _probed->speaker(); }
    engine::Sprite* getMouth() const { return _probed->_mouth; }

    PROBE_FORWARD(getBubble)
    PROBE_FORWARD(getLocalZOrder)
    PROBE_FORWARD(getModalLayer)
    PROBE_FORWARD(getParent)
    PROBE_FORWARD(getText)
    PROBE_FORWARD(isTouchEnabled)
};
