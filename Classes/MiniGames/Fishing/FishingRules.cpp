/*
 * Turns a line length and swing angle into an offset: 0 degrees gives (0, -length), straight down.
 */
#include "MiniGames/Fishing/FishingRules.h"

#include <cmath>

namespace Fishing {

engine::Vec2 hookOffset(float length, float degrees) {
    const float a = degrees * static_cast<float>(M_PI) / 180.0f;
    return engine::Vec2(-length * std::sin(a), -length * std::cos(a));
}

}  // namespace Fishing
