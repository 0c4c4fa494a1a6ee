// The frame's sound effects, played once at pitch 1, pan 0, gain 1.
//
//   playMiniGameEffect(file)
//   kMiniGameButtonSound and the other names the frame plays
#pragma once

#include <string>

constexpr const char* kMiniGameButtonSound = "button.wav";
constexpr const char* kMiniGameTickSound = "counter.mp3";
constexpr const char* kMiniGameCountDownSound = "Common_countdown.mp3";
constexpr const char* kMiniGameCountDownGoSound = "Common_countdown_go.mp3";

void playMiniGameEffect(const std::string& file);
void stopAllMiniGameEffects();
