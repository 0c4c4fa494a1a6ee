// The modal layer every pop-up puts beneath its content: a JXPopLayer with self-dismissal off (it
// swallows every touch and stays) holding a black shade that fades in.
//
//   ShadedModal::bottom()                        where the shade's bottom sits when the window's
//                                                aspect differs from the design's (0 when equal)
//   ShadedModal::create(seconds, size, bottom)   the layer and its shade of that size at (0, bottom),
//                                                fading to kOpacity; {} on failure
//   ShadedModal::create(seconds)                 window-sized, at bottom()
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {
class LayerColor;
}
namespace JXUI {
class JXPopLayer;
}

namespace ShadedModal {

constexpr uint8_t kOpacity = 150;

struct Modal {
    JXUI::JXPopLayer* layer = nullptr;
    engine::LayerColor* shade = nullptr;
    explicit operator bool() const { return layer && shade; }
};

float bottom();
Modal create(float fadeSeconds, const engine::Size& shadeSize, float shadeBottom);
Modal create(float fadeSeconds);

}  // namespace ShadedModal
