// The odd picture game's rules that do not need a scene: which pictures a grid shows, how big
// the grid is after so many finds and where its odd picture lies. The draws go through
// createRandomInt, in the order a grid makes them: group, other picture, odd row, odd column.
//
//   gridSizeForFinds(finds)          2x2, then 2x3, 3x3, 3x4 and 4x4 from the 3rd, 6th, 9th, 12th find
//   drawGroup(lastGroup)             a group of 0 to 7 other than the last one
//   oddPictureNumber(group)          the third picture of the group
//   drawOtherPictureNumber(group, finds)   the second picture, then the first, then either
//   drawOddCell(finds)               the odd picture's row and column
//   picturePath(number)              "a<number>.png" in the game's folder
#pragma once

#include <string>

namespace FindDifferences {

constexpr int kGroupCount = 8;
constexpr int kPicturesPerGroup = 3;
constexpr int kNoGroup = -1;
constexpr int kPointsPerFind = 2;
constexpr int kWaitFrames = 40;
constexpr float kGap = 20.0f;
constexpr float kGridHeightShare = 0.9f;  // the grid is centred in the lower 90 % of the screen
constexpr float kFadeSeconds = 0.5f;

struct GridSize {
    int rows;
    int columns;
};

struct GridCell {
    int row;
    int column;
};

GridSize gridSizeForFinds(int finds);
int drawGroup(int lastGroup);
int oddPictureNumber(int group);
int drawOtherPictureNumber(int group, int finds);
GridCell drawOddCell(int finds);
std::string picturePath(int number);

}  // namespace FindDifferences
