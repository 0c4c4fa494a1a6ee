// Small jobs the screens share: touch to node coordinates, fill scaling, device classes, integer
// text, the picture-digit label factories and the screenshot of chosen nodes.
//
//   calculateFillScaleTimes(size)        the scale at which a picture of that size covers the window
//   getPointInParentNode(touch, node)    the touch in the given node's own space
//   isShowHighRetinaImages()             big pictures: not on Android nor on a narrow iPhone
//   isIpadShow()                         the iPad
//   shouldShowHighRetinaImages()         the iPad, or an iPhone wider than 320 design points
//   convertIntToString(value)            the decimal text, every 32-bit value in full
//   digitPictureLabel(prefix, firstNumber, fileType, alignment, maxLength, remainder)
//                                        a counting label whose digit d is "<prefix><d + firstNumber>.png"
//   font_gk_number(fileType, alignment, maxLength, remainder)     digits "ui_sz_<d>.png"
//   font_coins_number(fileType, alignment, maxLength, remainder)  digits "ui_gold_<d+1>.png"
//   saveScreenToFile(name, nodes, callback)   draws the nodes (or nothing) into a window-sized PNG in
//                                        the writable folder; later, on the frame loop, callback(path,
//                                        saved). A file left from before is removed first, so a failed
//                                        save never hands on an old picture.
//   isGlVersionCorrect()                 non-power-of-two and PVRTC textures both supported
//   getCurrentLanguage()                 asks the device, answers 0
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Vector.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class KLImageLabelSpriteFormated;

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
    static KLImageLabelSpriteFormated* digitPictureLabel(const char* prefix, int firstNumber, int fileType,
                                                         int alignment, unsigned maxLength, unsigned remainder);
    static KLImageLabelSpriteFormated* font_gk_number(int fileType, int alignment, unsigned maxLength,
                                                      unsigned remainder);
    static KLImageLabelSpriteFormated* font_coins_number(int fileType, int alignment, unsigned maxLength,
                                                         unsigned remainder);
    using ScreenSavedCallback = std::function<void(const std::string& path, bool saved)>;
    static void saveScreenToFile(const char* name, const engine::Vector<engine::Node*>* nodes,
                                 ScreenSavedCallback callback);
    static bool isGlVersionCorrect();
    static int getCurrentLanguage();
};
