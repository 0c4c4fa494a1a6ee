/*
 * Forwards the frame's effect calls to the shared AudioEngine and keeps no state.
 */
#include "MiniGameFrame/MiniGameSound.h"

#include "engine/platform/AudioEngine.h"

void playMiniGameEffect(const std::string& file) { engine::AudioEngine::getInstance().playEffect(file); }

void stopAllMiniGameEffects() { engine::AudioEngine::getInstance().stopAllEffects(); }
