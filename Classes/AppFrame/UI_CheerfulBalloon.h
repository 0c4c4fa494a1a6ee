// The celebration that ends a stage: a cheer, and four flapping balloons that rise from below the
// bottom edge and leave through the top while an invisible modal layer keeps every touch from the
// screen beneath. When the last balloon is gone the listener is told, once, and the modal layer
// goes away.
//
//   UI_CheerfulBalloonDelegate             CheerfulBalloonActionEnd()
//   UI_CheerfulBalloon::create()           plays the cheer at once; the balloons start on entering
//   setCheerfulBalloonDelegate(listener)   not owned
//   cheerfulBalloonActionEndCallback(balloon)   the end of one balloon's rise
//   getModalLayer() / getFinishedBalloons()     what is left of the celebration
//
// Stages add it at z-order 160 (kZOrder) to the running scene or to their overlay layer.
#pragma once

#include "AppFrame/JXPopLayer.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class UI_CheerfulBalloonDelegate {
public:
    virtual void CheerfulBalloonActionEnd() = 0;

protected:
    ~UI_CheerfulBalloonDelegate() = default;
};

class UI_CheerfulBalloon : public engine::Layer {
public:
    static constexpr int kZOrder = 160;
    static constexpr int kBalloonCount = 4;
    static constexpr float kStartY = -100;
    static constexpr float kFlapSeconds = 0.1f;

    ENGINE_CREATE_FUNC(UI_CheerfulBalloon)
    ~UI_CheerfulBalloon() override;
    bool init() override;

    void setCheerfulBalloonDelegate(UI_CheerfulBalloonDelegate* listener) { _listener = listener; }
    void cheerfulBalloonActionEndCallback(engine::Node* balloon);

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer.get(); }
    int getFinishedBalloons() const { return _finishedBalloons; }

protected:
    UI_CheerfulBalloon() = default;

private:
    void launchBalloon(int index, float windowWidth, float windowHeight);

    engine::RefPtr<JXUI::JXPopLayer> _modalLayer;  // a child while the balloons rise
    int _finishedBalloons = 0;
    UI_CheerfulBalloonDelegate* _listener = nullptr;  // not owned
};
