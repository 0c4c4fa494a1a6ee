// A bench layer for the bitmap-font label and the accelerometer: a label in the middle of the
// window whose text (the clock in whole seconds, then "m") and colour change every frame, a
// picture in the lower-left corner, and a log line for every accelerometer reading.
//
//   LabelTest::createScene()        a new scene holding one layer
//   LabelTest::create() / init()    null / false when the layer cannot be set up
//   update(dt)                      the per-frame text and colour
//   menuCloseCallback(sender)       ends the application
//   getLabel()                      the label (owned by the layer as a child)
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

class LabelTest : public engine::Layer {
public:
    static constexpr const char* kFontFile = "bmfonts/fnt.fnt";
    static constexpr const char* kFirstText = "0123456789m";
    static constexpr const char* kCornerPicture = "ui_yw.png";
    static constexpr float kLabelScale = 2;
    static constexpr int kChannelMax = 255;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(LabelTest)
    bool init() override;
    void update(float dt) override;
    void menuCloseCallback(engine::Ref* sender);

    engine::Label* getLabel() const { return _label; }

private:
    engine::Label* _label = nullptr;
};
