// The screen shown when the player reaches a new level: it darkens the window, asks for an
// interstitial 0.3 s after it opens, and knows which toys each level unlocks (a saved flag each).
//
//   KLLevelUpDialogDelegate::levelUpFinish()   the dialog was closed by removeAlert
//   UI_LevelUpDialog::create()
//   setLevelUpDialogDelegate(listener)         not owned; may stay null
//   UI_LevelUpDialog::toyTable()               level, saved flag key and picture of every toy
//   getLockToolsVt()     the pictures of the toys of the current level not yet unlocked, in table
//                        order; each is marked unlocked (and the store flushed) as it is listed
//   removeAlert(sender)  tells the listener, then the dialog leaves with clean-up
//   UI_LevelUpDialog::font_gk_number(fileType, alignment, maxLength, remainder)
//                        a digit label whose digit d is the picture "ui_xsts_gk_<d + 1>.png"
//   getModalLayer() / getShade()
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
}
namespace JXUI {
class JXPopLayer;
}
class KLImageLabelSpriteFormated;

class KLLevelUpDialogDelegate {
public:
    virtual void levelUpFinish() = 0;

protected:
    ~KLLevelUpDialogDelegate() = default;
};

class UI_LevelUpDialog : public engine::Layer {
public:
    static constexpr float kInterstitialDelay = 0.3f;
    static constexpr float kShadeSeconds = 0.2f;

    struct Toy {
        int level;
        const char* key;
        const char* picture;
    };
    static const std::vector<Toy>& toyTable();

    ENGINE_CREATE_FUNC(UI_LevelUpDialog)
    bool init() override;
    void setLevelUpDialogDelegate(KLLevelUpDialogDelegate* listener) { _listener = listener; }

    std::vector<std::string> getLockToolsVt();
    void removeAlert(engine::Ref* sender);
    static KLImageLabelSpriteFormated* font_gk_number(int fileType, int alignment, unsigned maxLength,
                                                      unsigned remainder);

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    engine::LayerColor* getShade() const { return _shade; }

protected:
    UI_LevelUpDialog() = default;

private:
    float _layoutScale = 1;
    JXUI::JXPopLayer* _modalLayer = nullptr;
    KLLevelUpDialogDelegate* _listener = nullptr;  // not owned
    engine::LayerColor* _shade = nullptr;
};
