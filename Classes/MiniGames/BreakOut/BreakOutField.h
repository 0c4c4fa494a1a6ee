// The walled field of a brick-breaker play and the picture sizes its rules are measured in.
// W and H are the window (design) size; the field is 12 bricks wide, centred, its top wall 200
// points under the window's top.
//
//   left / right / top     the inner edges the balls bounce off
//   bottomLine             the lower end of the side walls
//   dropLine               bricks below it may let an item fall
//   brick / bar / paddle / ball   the pictures' content sizes
#pragma once

#include "engine/base/Geometry.h"

namespace BreakOut {

struct BreakOutField {
    float width = 0, height = 0;
    float left = 0, right = 0, top = 0;
    float bottomLine = 0;
    float dropLine = 0;
    engine::Size brick, bar, paddle, ball;
};

}  // namespace BreakOut
