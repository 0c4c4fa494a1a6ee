/*
 * Fits layers of a given design size into the window, builds asset paths and answers questions
 * about the device. The scaleLayerTo methods keep the layer's proportions and differ in where they
 * leave the spare window space. The path helpers put a folder in front of a file name, the
 * per-game ones through a table indexed by id - 1. Window size and platform are read again on each
 * call, so a result holds only for the window as it is then.
 */
#include "MiniGameFrame/MiniGameUtil.h"

#include <cstdio>

#include "AppFrame/GameApplication.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kUICommonFolder = "MiniGames/UICommon/";
constexpr const char* kGetThingFolder = "MiniGames/GetThing/";
// Ordered by game id, with entry 0 for id 1. Moving an entry would send a game to another game's
// files.
constexpr const char* kGameFolders[kMiniGameCount] = {
    "MiniGames/JumpLadder/", "MiniGames/BirdFly/", "MiniGames/Jump/",
    "MiniGames/BreakOut/",   "MiniGames/Fishing/", "MiniGames/FindDifferences/",
    "MiniGames/CardMemory/", "MiniGames/Sorting/", "MiniGames/WhackBoo/",
};
constexpr float kPhonePointWidth = 320.0f;
constexpr float kPhoneRetinaHeight = 960.0f;

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

engine::Platform platform() {
    const engine::Application* app = engine::Application::getInstance();
    // With no Application the answer is Android, so the iPad and iPhone checks below come out
    // false.
    return app ? app->getTargetPlatform() : engine::Platform::Android;
}

// Does no range check: the id must be valid. The path helpers below pass fixed ids.
std::string gamePath(MiniGameId id, const std::string& name) { return kGameFolders[id - 1] + name; }

// Anchor first, then scale, then the position the scale gives.
void placeScaled(engine::Node* layer, const engine::Size& size, float xFraction, float yFraction) {
    if (!layer) return;
    const engine::Size win = winSize();
    layer->setAnchorPoint(engine::Vec2::ZERO);
    const float s = MiniGameUtil::calculateFitScaleTimes(size);
    layer->setScale(s);
    // The fractions share out the space the scaled layer leaves free, which is 0 along the side
    // that set the scale. A 640 by 800 layer in an 800 by 1200 window gets scale 1.25 and leaves
    // 200 of height, so a y fraction of 1 puts it at y 200, against the top edge.
    layer->setPosition((win.width - size.width * s) * xFraction, (win.height - size.height * s) * yFraction);
}

}  // namespace

engine::Size MiniGameUtil::designSize() { return kMiniGameSizeDevice; }

// Takes the larger ratio, so the window is covered and the layer may run past it: 640 by 800 in
// 800 by 1200 gives 1.5 and a width of 960. Both sides of size must be above 0.
float MiniGameUtil::calculateFillScaleTimes(const engine::Size& size) {
    const engine::Size win = winSize();
    const float sx = win.width / size.width;
    const float sy = win.height / size.height;
    return sx > sy ? sx : sy;
}

// Takes the smaller ratio, so the whole layer stays visible; the same sizes give 1.25. Here too
// both sides of size must be above 0.
float MiniGameUtil::calculateFitScaleTimes(const engine::Size& size) {
    const engine::Size win = winSize();
    const float sx = win.width / size.width;
    const float sy = win.height / size.height;
    return sx < sy ? sx : sy;
}

void MiniGameUtil::scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& size) {
    placeScaled(layer, size, 0.5f, 0.0f);
}
void MiniGameUtil::scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& size) {
    placeScaled(layer, size, 0.5f, 1.0f);
}
void MiniGameUtil::scaleLayerToLeftTop(engine::Node* layer, const engine::Size& size) {
    placeScaled(layer, size, 0.0f, 1.0f);
}
void MiniGameUtil::scaleLayerToRightTop(engine::Node* layer, const engine::Size& size) {
    placeScaled(layer, size, 1.0f, 1.0f);
}
void MiniGameUtil::scaleLayerToRightbottom(engine::Node* layer, const engine::Size& size) {
    placeScaled(layer, size, 1.0f, 0.0f);
}

// Unlike its siblings this one places the layer before it scales it: anchored at (0, 0) on the
// origin, the order does not move it.
void MiniGameUtil::scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& size) {
    if (!layer) return;
    layer->setAnchorPoint(engine::Vec2::ZERO);
    layer->setPosition(engine::Vec2::ZERO);
    layer->setScale(calculateFitScaleTimes(size));
}

engine::Vec2 MiniGameUtil::getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches,
                                                      const engine::Node* node) {
    // Only the first touch counts. The zero returned for no touch or no node looks the same as a
    // touch on the node's origin, so a caller that must tell them apart checks beforehand.
    if (touches.empty() || !touches.front() || !node) return engine::Vec2::ZERO;
    return node->convertToNodeSpace(touches.front()->getLocation());
}

std::string MiniGameUtil::convertIntToString(int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, which fits.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

bool MiniGameUtil::isIpad() { return platform() == engine::Platform::iPad; }

bool MiniGameUtil::shouldShowHighRetinaImages() {
    const engine::Platform p = platform();
    // An iPad counts at any window size, an iPhone only when wider than 320; exactly 320 does not.
    return p == engine::Platform::iPad || (p == engine::Platform::iPhone && winSize().width > kPhonePointWidth);
}

bool MiniGameUtil::isPhoneRetina() {
    return platform() == engine::Platform::iPhone && winSize().height > kPhoneRetinaHeight;
}

std::string MiniGameUtil::getUICommonPath(const std::string& name) { return kUICommonFolder + name; }
std::string MiniGameUtil::getGetJumpLadderPath(const std::string& name) { return gamePath(kMiniGameJumpLadder, name); }
std::string MiniGameUtil::getBirdFlyPath(const std::string& name) { return gamePath(kMiniGameBirdFly, name); }
std::string MiniGameUtil::getJumpPath(const std::string& name) { return gamePath(kMiniGameJump, name); }
std::string MiniGameUtil::getBreakOutPath(const std::string& name) { return gamePath(kMiniGameBreakOut, name); }
std::string MiniGameUtil::getFishingPath(const std::string& name) { return gamePath(kMiniGameFishing, name); }
std::string MiniGameUtil::getFindDiffPath(const std::string& name) { return gamePath(kMiniGameFindDiff, name); }
std::string MiniGameUtil::getCardMemoryPath(const std::string& name) { return gamePath(kMiniGameCardMemory, name); }
std::string MiniGameUtil::getSortingPath(const std::string& name) { return gamePath(kMiniGameSorting, name); }
std::string MiniGameUtil::getWhackBooPath(const std::string& name) { return gamePath(kMiniGameWhackBoo, name); }
// This folder belongs to no game id, so it bypasses the table.
std::string MiniGameUtil::getGetThingPath(const std::string& name) { return kGetThingFolder + name; }

std::string MiniGameUtil::getGameFolder(int gameId) {
    // The id comes from the caller, so it is checked before indexing: 3 gives "MiniGames/Jump/",
    // an invalid id an empty string.
    return isValidMiniGameId(gameId) ? kGameFolders[gameId - 1] : std::string();
}
