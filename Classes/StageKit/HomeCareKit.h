// What the care stages and their pop-ups share (the home and its two pop-ups, the street, the dial
// pad, the prompts): the mark of the tool that is due, the hint hand's two gestures, the drop test,
// and how the home's pop-ups open (their shade is AppFrame/ShadedModal.h, kDimSeconds to fade in).
//
//   HomeCareKit::markDue(tool)                 pulse forever and a sparkle burst at its centre
//   HomeCareKit::dragHint(start, end)          the hand's drag gesture, repeated forever
//   HomeCareKit::tapHint()                     the hand's tap gesture, repeated forever
//   HomeCareKit::fingerPoint(finger, point)    where the hand stands to show a point
//   HomeCareKit::isOnTarget(tool, targetWorld) the tool's box in its parent holds the point
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace HomeCareKit {

constexpr const char* kFinger = "ui_finger.png";
constexpr float kPulseHigh = 1.0f;
constexpr float kPulseLow = 0.7f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseHold = 0.1f;
constexpr float kHintTilt = -15;
constexpr float kDimSeconds = 0.3f;
constexpr float kOpenFromScale = 0.3f;
constexpr float kOpenSeconds = 0.2f;

void markDue(engine::Node* tool);
engine::Action* dragHint(const engine::Vec2& start, const engine::Vec2& end);
engine::Action* tapHint();
engine::Vec2 fingerPoint(const engine::Node* finger, const engine::Vec2& point);
bool isOnTarget(const engine::Node* tool, const engine::Vec2& targetWorld);

}  // namespace HomeCareKit
