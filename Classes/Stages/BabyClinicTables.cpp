/*
 * Holds the clinic's constant tables, which are read by index, and a helper that formats digit
 * picture names.
 */
#include "Stages/BabyClinicTables.h"

#include <cstdio>

namespace BabyClinic {

// Rows follow ToolIndex, so a new or moved tool needs the same change in the enum and in
// kPromptPoints. The towels start at 1.5 widths, beyond the right edge, and have their home at
// 0.5, the middle.
const ToolInfo kTools[kToolCount] = {
    {"zgbb_xzt_twj.png", "zgbb_tool_twj_2.png", 2, {0.14f, 100}, {0.14f, 100}, 1.0f, true, true},
    {"zgbb_xzt_c.png", nullptr, 2, {0.35f, 100}, {0.35f, 100}, 1.0f, false, true},
    {"zgbb_xzt_tzj.png", "zgbb_tool_tzj.png", 2, {0.6f, 100}, {0.68f, 100}, 1.0f, false, true},
    {"zgbb_xzt_np.png", "zgbb_tool_np_2.png", 0, {0.85f, 110}, {0.85f, 110}, 1.0f, false, true},
    {"zgbb_xzt_bz_1.png", nullptr, 2, {1.5f, 100}, {0.5f, 100}, 0.8f, false, true},
    // Draggable from the start, but hidden and out of view until towel 1 has wrapped the boy.
    {"zgbb_xzt_bz_2.png", nullptr, 2, {1.5f, 100}, {0.5f, 100}, 0.8f, true, false},
};

const engine::Vec2 kPromptPoints[kToolCount] = {
    {200, 412}, {200, 412}, {200, 212}, {196, 272}, {196, 50}, {196, 50},
};

const FaceAnimation kBoyBlink = {{"body_boy_bqzy_1.png", "body_boy_bqzy_2.png", "body_boy_bqzy_3.png"}, 3, 0.2f};
const FaceAnimation kGirlBlink = {{"body_girl_bqzy_1.png", "body_girl_bqzy_2.png", "body_girl_bqzy_3.png"}, 3, 0.2f};
// Only two frames are filled; read as far as frameCount, since the third entry is null.
const FaceAnimation kBoyDrink = {{"body_boy_bqyx_1.png", "body_boy_bqyx_2.png", nullptr}, 2, 0.2f};
const FaceAnimation kGirlDrink = {{"body_girl_bqyx_1.png", "body_girl_bqyx_2.png", nullptr}, 2, 0.15f};

std::string digitPicture(const char* format, int digit) {
    char name[64];
    // The format must take exactly one int. Names longer than 63 characters are cut off, not
    // written past the buffer.
    std::snprintf(name, sizeof name, format, digit);
    return name;
}

}  // namespace BabyClinic
