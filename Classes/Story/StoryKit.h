// Small steps every story screen repeats: a button alone in a menu whose origin is its parent's
// origin, the buttons' click sounds, a picture stretched over the window, and holding the layers a
// screen builds until its scene adds them.
//
//   StoryKit::menuAtOrigin(item)                 a menu at (0, 0) with anchor (0, 0) holding the item
//   StoryKit::playClick(file)                    a button's click sound, once (not looping, pitch 1,
//                                                pan 0, gain 1)
//   StoryKit::stretchToWindow(sprite, window)    scale X and Y so the picture covers the window exactly
//   kSubButtonSound / kMainButtonSound / kBackButtonSound
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Menu.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace StoryKit {

constexpr const char* kSubButtonSound = "sub_button.mp3";
constexpr const char* kMainButtonSound = "main_button.mp3";
constexpr const char* kBackButtonSound = "sub_button.wav";

engine::Menu* menuAtOrigin(engine::MenuItem* item);
void playClick(const char* file);
void stretchToWindow(engine::Sprite* sprite, const engine::Size& window);

}  // namespace StoryKit
