// The short level-up banner: the new level in picture digits over a turning star burst flies in
// from below, stays 1.5 s and flies out upwards; then the dialog removes itself and tells its
// listener. Touches are swallowed the whole time.
//
//   KLSimpleLevelUpDialogDelegate::simpleLevelUpFinish()   after the dialog has left
//   UI_SimpleLevelUpDialog::create()
//   setLevelUpDialogDelegate(listener)     not owned; may stay null
//   removeAlert()       the end of the flight: leave with clean-up, then tell the listener
//   getters for tests
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}
class KLImageLabelSpriteFormated;

class KLSimpleLevelUpDialogDelegate {
public:
    virtual void simpleLevelUpFinish() = 0;

protected:
    ~KLSimpleLevelUpDialogDelegate() = default;
};

class UI_SimpleLevelUpDialog : public engine::Layer {
public:
    static constexpr float kFlySeconds = 0.4f;
    static constexpr float kShownSeconds = 1.5f;
    static constexpr float kBurstTurnSeconds = 2.0f;

    ENGINE_CREATE_FUNC(UI_SimpleLevelUpDialog)
    bool init() override;
    void setLevelUpDialogDelegate(KLSimpleLevelUpDialogDelegate* listener) { _listener = listener; }

    void removeAlert();

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    engine::LayerColor* getShade() const { return _shade; }
    engine::Layer* getBanner() const { return _banner; }
    engine::Sprite* getBurst() const { return _burst; }
    engine::Sprite* getPlate() const { return _plate; }
    KLImageLabelSpriteFormated* getLevelLabel() const { return _levelLabel; }

protected:
    UI_SimpleLevelUpDialog() = default;

private:
    bool buildBanner();

    float _layoutScale = 1;
    JXUI::JXPopLayer* _modalLayer = nullptr;
    KLSimpleLevelUpDialogDelegate* _listener = nullptr;  // not owned
    engine::LayerColor* _shade = nullptr;
    engine::Layer* _banner = nullptr;
    engine::Sprite* _burst = nullptr;
    engine::Sprite* _plate = nullptr;
    KLImageLabelSpriteFormated* _levelLabel = nullptr;
};
