// The z-orders at which the pop-ups of the emergency and birth stages go into a stage's pop-up
// layer, and at which each puts its shaded modal layer (AppFrame/ShadedModal.h) beneath its content.
#pragma once

namespace StagePopUpKit {

constexpr int kPopUpZ = 20;
constexpr int kModalZ = -1;

}  // namespace StagePopUpKit
