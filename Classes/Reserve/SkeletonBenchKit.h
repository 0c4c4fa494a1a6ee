// Pieces the skeleton bench layers share: the log listeners, the touch's display cycle, the close
// button with its title, and a text button.
//
//   installSkeletonLogListeners(skeleton)   every report of any track becomes one log line:
//       start "%d start: %s" (track, animation now current there, kNoAnimationName if empty),
//       end "%d end", complete "%d complete: %d" (loops played),
//       event "%d event: %s, %d, %f, %s" (name, int, float and text values)
//   stepSkeletonDisplayCycle(skeleton, slow)   bones off -> on; else speed exactly 1 -> slow;
//                                              else speed 1 and bones off
//   addCloseButtonAndTitle(layer, callback)    lower-right close button and a "Hello World" title,
//                                              both at z-order 1
//   makeTextItem(text, size, callback)         a menu item drawn as a system-font label
#pragma once

#include <functional>
#include <string>

namespace engine {
class Layer;
class MenuItem;
class Ref;
class SkeletonAnimation;
}  // namespace engine

constexpr const char* kNoAnimationName = "(none)";
constexpr const char* kCloseNormalPicture = "CloseNormal.png";
constexpr const char* kCloseSelectedPicture = "CloseSelected.png";
constexpr const char* kBenchTitle = "Hello World";
constexpr const char* kBenchTitleFont = "fonts/Marker Felt.ttf";
constexpr float kBenchTitleSize = 24;
constexpr int kBenchTopZ = 1;

void installSkeletonLogListeners(engine::SkeletonAnimation* skeleton);
void stepSkeletonDisplayCycle(engine::SkeletonAnimation* skeleton, float slowMotion);
void addCloseButtonAndTitle(engine::Layer* layer, std::function<void(engine::Ref*)> onClose);
engine::MenuItem* makeTextItem(const std::string& text, float size, std::function<void(engine::Ref*)> callback);
