// The blinking marker the birth and clinic stages put where the due tool must be dragged, with a
// second, drag-hint gesture no stage uses yet.
//
//   TOV_PromptSp::spriteWithFileName(file)   null when the picture cannot be loaded; shown = true
//   promptPlayBlinkAnimation()              fade in 0.3 s, wait 0.1, fade out 0.5, wait 0.1, forever
//   promptPlayMoveAnimaton(from, to)        anchored at its top-left corner: tilt, move to `to`,
//                                           snap back to `from` upright, forever (1.45 s a round)
//   setPromptPoint(point)                   the sprite's position
//   setShow / getShow                       the shown flag
#pragma once

#include "engine/scene/Sprite.h"

class TOV_PromptSp : public engine::Sprite {
public:
    static constexpr float kBlinkInSeconds = 0.3f;
    static constexpr float kBlinkHoldSeconds = 0.1f;
    static constexpr float kBlinkOutSeconds = 0.5f;
    static constexpr float kBlinkRestSeconds = 0.1f;

    static TOV_PromptSp* spriteWithFileName(const char* file);

    void promptPlayBlinkAnimation();
    void promptPlayMoveAnimaton(const engine::Vec2& from, const engine::Vec2& to);
    void setPromptPoint(const engine::Vec2& point) { setPosition(point); }
    void setShow(bool shown) { _shown = shown; }
    bool getShow() const { return _shown; }

    TOV_PromptSp() = default;  // for Sprite::createSubclass; use spriteWithFileName

private:
    bool _shown = false;
};
