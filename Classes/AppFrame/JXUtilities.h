// Small jobs the screens share: touch to node coordinates, fill scaling, device classes, integer
// text, the picture-digit label factories and the screenshot of chosen nodes.
//
//   calculateFillScaleTimes(size)        the scale at which a picture of that size covers the window
//   getPointInParentNode(touch, node)    the touch in the given node's own space
//   isShowHighRetinaImages()             big pictures: not on Android nor on a narrow iPhone
//   isIpadShow()                         the iPad
//   shouldShowHighRetinaImages()         the iPad, or an iPhone wider than 320 design points
//   convertIntToString(value)            the decimal text, every 32-bit value in full
//   isGlVersionCorrect()                 non-power-of-two and PVRTC textures both supported
//   getCurrentLanguage()                 asks the device, answers 0
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class JXUtilities {
public:
    static constexpr float kNarrowScreenWidth = 320.0f;

    JXUtilities() = delete;

    static float calculateFillScaleTimes(const engine::Size& size);
    static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);
    static bool isShowHighRetinaImages();
    static bool isIpadShow();
    static bool shouldShowHighRetinaImages();
    static std::string convertIntToString(int32_t value);
    static bool isGlVersionCorrect();
    static int getCurrentLanguage();
};
