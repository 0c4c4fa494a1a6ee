// The fixed data of the baby clinic: the six tools of the tray in the order they are used, where
// each tool's prompt stands on a twin, and the pictures of the readouts and the faces.
//
//   BabyClinic::kTools[index]                 picture, dragged picture, z, start and home (as shares
//                                             of the width and points), start look
//   BabyClinic::kPromptPoints[index]          the prompt's point in a twin's body coordinates
//   BabyClinic::kBoyBlink / kGirlBlink / kBoyDrink / kGirlDrink   the face frame animations
//   BabyClinic::digitPicture(format, digit)   a digit picture name made from a format
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace BabyClinic {

enum ToolIndex { kThermometer = 0, kTape = 1, kScale = 2, kBottle = 3, kTowel1 = 4, kTowel2 = 5, kToolCount = 6 };
enum Twin { kNoTwin = -1, kBoy = 0, kGirl = 1 };

struct ToolInfo {
    const char* picture;
    const char* draggedPicture;  // null: the tray picture is kept while dragged
    int z;
    engine::Vec2 start;  // x as a share of the width, y in points
    engine::Vec2 home;
    float scale;
    bool draggable;
    bool visible;
};

extern const ToolInfo kTools[kToolCount];
extern const engine::Vec2 kPromptPoints[kToolCount];

constexpr int kBottleTag = 103;
constexpr int kVideoBadgeTag = 6012;
constexpr const char* kTowelUnlockKey = "UNLOCK_KEY_TOWEL_TOOLS";

struct FaceAnimation {
    const char* frames[3];
    int frameCount;
    float frameSeconds;
};
extern const FaceAnimation kBoyBlink;
extern const FaceAnimation kGirlBlink;
extern const FaceAnimation kBoyDrink;
extern const FaceAnimation kGirlDrink;

std::string digitPicture(const char* format, int digit);

}  // namespace BabyClinic
