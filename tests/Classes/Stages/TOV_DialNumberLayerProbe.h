// The dial pad's keys and state, as its tests reach them (see support/Probe.h).
#pragma once

#include "AppFrame/JXPopLayer.h"
#include "AppFrame/KLImageLabelSprite.h"
#include "Stages/TOV_DialNumberLayer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "support/Probe.h"

// Lets the dial pad tests read the pad's step, keys and pictures and press its keys directly: the
// selected methods are forwarded, so a test can call them without aiming a touch. A test can press
// a key and then read the step and the digits to see the effect.
struct TOV_DialNumberLayerProbe {
    PROBE_HANDLE(TOV_DialNumberLayerProbe, TOV_DialNumberLayer)

    int getStep() const { return _probed->_step; }
    engine::Sprite* getPhone() const { return _probed->_phone; }
    engine::Sprite* getHand() const { return _probed->_hand; }
    engine::Sprite* getRing() const { return _probed->_ring; }
    KLImageLabelSprite* getDigits() const { return _probed->_digits; }
    engine::MenuItemImage* getNineKey() const { return _probed->_nineKey; }
    engine::MenuItemImage* getOneKey() const { return _probed->_oneKey; }
    engine::MenuItemImage* getCallKey() const { return _probed->_callKey; }
    // The pointer stays the pad's property, so it must not outlive the pad.
    JXUI::JXPopLayer* getModalLayer() const { return _probed->_modalLayer; }

    PROBE_FORWARD(getParent)
    PROBE_FORWARD(getLocalZOrder)
    PROBE_FORWARD(selectedNine)
    PROBE_FORWARD(selectedOne)
    PROBE_FORWARD(selectedDial)
};
