// What the dressing room knows about its clothes and its two figures, as tables: the four
// categories (buttons, item pictures, tags, anchors, unlock keys), the names each figure gives to
// every slot and animation, where the target arrows sit, and the saved keys. The scene keeps only
// its layout and its steps; everything it looks up by category or figure comes from here.
//
//   DressingRoom::kCategories[c] / category(c)    the category of index c (0 dress .. 3 shoes)
//   DressingRoom::kFigures[f] / figure(hit)       the names of a figure; hit 1 left, 2 right
//   categoryOfTag(tag) / itemIndexOfTag(tag)      an item's category and index 0..4; -1 for none
//   itemTag(c, i) / itemPicture(c, i)             item i's tag and picture
//   homeSpot(i, window)                           where item i rests in the tray
//   isLockedByDefault(i)                          items 3 to 5 of each category wait for a video
//   unlockKey(c, i)                              the saved flag that opens item i
//   partName(c, f)                                the dress-choice part, as "..._NV_L_"
//   kDressChoiceParts                             the eight parts, in the order they are cleared
//   numbered(prefix, n)                           prefix followed by n in decimal
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace DressingRoom {

enum Category { kDress = 0, kTop = 1, kTrousers = 2, kShoes = 3 };
constexpr int kCategoryCount = 4;
constexpr int kItemsPerCategory = 5;
// Items with an index below this are always free.
constexpr int kFirstLockedIndex = 2;
// The video badge on a locked item.
constexpr int kVideoBadgeTag = 10100;
constexpr const char* kVideoBadgePicture = "ui_video.png";
// No item has this tag: the locked item last touched, before any was touched.
constexpr int kNoItemTag = -1;

enum FigureSide { kNoFigure = 0, kLeftFigure = 1, kRightFigure = 2 };

struct CategoryInfo {
    const char* name;
    const char* buttonNormal;
    const char* buttonSelected;
    // Button position: x = side ? W - 0.55 w : 0.55 w; y = H / 2 + up * 0.65 h.
    bool onRightSide;
    int up;                   // +1 above the middle, -1 below
    const char* itemPicture;  // printf pattern of the item number 1..5
    int baseTag;
    bool customAnchor;  // trousers and shoes sit on a slightly raised anchor
    const char* unlockPrefix;
};

constexpr float kRaisedAnchorY = 0.5104167f;
constexpr float kButtonInset = 0.55f;
constexpr float kButtonStep = 0.65f;

extern const CategoryInfo kCategories[kCategoryCount];

// A figure's names for every role the dressing rules touch.
struct FigureNames {
    const char* partLetter;          // "L_" or "R_"
    const char* startingClothes[4];  // hidden by alpha 0 once anything but shoes is put on
    const char* startingShoes[2];    // cleared by the first shoes
    const char* inner1;              // slot and attachment of the same name
    const char* inner2;
    const char* dress;
    const char* dressSleeves[2];
    const char* top;
    const char* topSleeves[2];
    const char* onePieceTrousers;
    const char* trouserLegA;
    const char* trouserLegB;
    const char* crotch;
    const char* shoes[2];
    const char* animations[kCategoryCount];  // by category
};

extern const FigureNames kFigures[2];

// Where a category's arrow goes on each figure: a bone and an offset from its world position.
struct ArrowPlace {
    const char* bone;
    engine::Vec2 offset;
};
struct ArrowPlaces {
    ArrowPlace left, right;
};
extern const ArrowPlaces kArrowPlaces[kCategoryCount];
constexpr float kRightArrowRotation = -100;

constexpr int kDressChoicePartCount = 8;
extern const char* const kDressChoiceParts[kDressChoicePartCount];

const CategoryInfo* category(int index);
const FigureNames* figure(int hitFigure);

int categoryOfTag(int tag);
int itemIndexOfTag(int tag);
int itemTag(int category, int itemIndex);
std::string itemPicture(int category, int itemIndex);
engine::Vec2 homeSpot(int itemIndex, const engine::Size& window);
bool isLockedByDefault(int itemIndex);
std::string unlockKey(int category, int itemIndex);
std::string partName(int category, int hitFigure);
std::string numbered(const char* prefix, int n);

}  // namespace DressingRoom
