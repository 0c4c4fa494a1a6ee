// Layout, device and resource-path helpers of the mini-game frame. W and H are the window size
// the engine reports at the moment of the call; w and h the design size passed in.
//
//   calculateFillScaleTimes(size)       the larger of W/w and H/h (covers the window)
//   calculateFitScaleTimes(size)        the smaller of W/w and H/h (fits inside it)
//   scaleLayerToMiddleBottom / MiddleTop / Leftbottom / LeftTop / RightTop / Rightbottom
//                                       anchor (0, 0), fit scale, placed at that edge or corner
//   getLocationByTouchesInNode(touches, node)   the first touch in the node's space
//   convertIntToString(n)               "%d"
//   shownScore(score)                   the score as the digit labels show it: 0 below zero
//   shouldShowHighRetinaImages() / isIpad() / isPhoneRetina()
//   getUICommonPath(name) and one path function per game folder (getGetThingPath too)
//   designSize()                        the mini-game design size every frame screen lays out in
//
// Paths are returned by value: they stay valid as long as the caller keeps them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class MiniGameUtil {
public:
    MiniGameUtil() = delete;

    static engine::Size designSize();

    static float calculateFillScaleTimes(const engine::Size& size);
    static float calculateFitScaleTimes(const engine::Size& size);

    static void scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToLeftTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToRightTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToRightbottom(engine::Node* layer, const engine::Size& size);

    static engine::Vec2 getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches, const engine::Node* node);
    static std::string convertIntToString(int value);
    // The digit pictures have no minus sign, and a play that ends below zero has earned nothing.
    static int shownScore(int score) { return score < 0 ? 0 : score; }

    static bool shouldShowHighRetinaImages();
    static bool isIpad();
    static bool isPhoneRetina();

    static std::string getUICommonPath(const std::string& name);
    static std::string getGetJumpLadderPath(const std::string& name);
    static std::string getBirdFlyPath(const std::string& name);
    static std::string getJumpPath(const std::string& name);
    static std::string getBreakOutPath(const std::string& name);
    static std::string getFishingPath(const std::string& name);
    static std::string getFindDiffPath(const std::string& name);
    static std::string getCardMemoryPath(const std::string& name);
    static std::string getSortingPath(const std::string& name);
    static std::string getWhackBooPath(const std::string& name);
    static std::string getGetThingPath(const std::string& name);
    // The folder of a game by id ("" for an id outside 1 to 9).
    static std::string getGameFolder(int gameId);
};
