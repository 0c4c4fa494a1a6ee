#include "MiniGames/CardMemory/CardMemoryRules.h"

#include "MiniGameFrame/MiniGameUtil.h"

namespace CardMemory {

namespace {
// Faces are numbered from 1; the back follows the last face.
constexpr int kBackPictureNumber = kThemeCount * kPicturesPerTheme + 1;
}  // namespace

std::string cardFacePicture(int type) {
    return MiniGameUtil::getCardMemoryPath("p" + std::to_string(type + 1) + ".png");
}

std::string cardBackPicture() {
    return MiniGameUtil::getCardMemoryPath("p" + std::to_string(kBackPictureNumber) + ".png");
}

}  // namespace CardMemory
