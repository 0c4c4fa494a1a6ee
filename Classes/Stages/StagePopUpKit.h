// What the pop-ups of the emergency and birth stages share: the modal layer beneath their content
// (it swallows every touch and stays on them) holding a window-sized black shade that fades in,
// and the z-order at which a stage adds them to its pop-up layer.
//
//   StagePopUpKit::kPopUpZ                      the z-order in the stage's pop-up layer
//   StagePopUpKit::shadedModalLayer(seconds, bottom)   the modal layer, shade fading to kShadeOpacity
//   StagePopUpKit::aspectBottom()               where the shade's bottom sits under the design when
//                                               the window's aspect differs from it (0 when equal)
#pragma once

#include <cstdint>

namespace JXUI {
class JXPopLayer;
}

namespace StagePopUpKit {

constexpr int kPopUpZ = 20;
constexpr int kModalZ = -1;
constexpr uint8_t kShadeOpacity = 150;

float aspectBottom();
JXUI::JXPopLayer* shadedModalLayer(float fadeSeconds, float bottom);

}  // namespace StagePopUpKit
