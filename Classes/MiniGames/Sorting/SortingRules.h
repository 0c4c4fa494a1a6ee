// The sorting game's numbers and the rules that decide a swipe, apart from any node.
//
//   kindSlotForRoll(boxes, r)        which box's kind comes next in the queue, r = rand(0, 99):
//                                    0 to boxes - 1 (box 0 holds kind 1 ...)
//   SwipeJudgement / judgeSwipe(...) whether a swipe of the front picture is right, and its box
//   isSwipe(start, now, design)      the touch has moved far enough, from a start below 0.4 H
#pragma once

#include "engine/base/Geometry.h"

namespace Sorting {

constexpr int kBoxes = 4;
constexpr int kFirstBoxes = 2;
constexpr int kThirdBoxAt = 6;
constexpr int kFourthBoxAt = 12;
constexpr int kQueueLength = 4;
constexpr int kPictures = 16;
constexpr int kLongestRun = 3;
constexpr int kPhaseFrames = 15;
constexpr float kPhaseSeconds = 0.25f;
constexpr int kBlinks = 5;
constexpr float kSortedScale = 0.1f;
constexpr float kSwipeOfWidth = 0.1f;
constexpr float kSwipeBelowOfHeight = 0.4f;
constexpr int kBoxTagBase = 100;
constexpr float kBoxScale = 0.8f;
constexpr float kBoxPictureScale = 0.6f;
constexpr float kBoxPictureYOfHeight = 0.4f;
constexpr int kRightSounds = 3;

// Box positions in shares of the design size, and the side each box is swiped to.
constexpr float kBoxX[kBoxes] = {0.2f, 0.8f, 0.8f, 0.2f};
constexpr float kBoxY[kBoxes] = {0.1f, 0.1f, 0.3f, 0.3f};
constexpr float kQueueX = 0.5f;
constexpr float kQueueY = 0.2f;

int kindSlotForRoll(int boxes, int r);

struct SwipeJudgement {
    bool correct;
    int box;  // the box the picture goes into when correct, else -1
};
// `slot` is the front picture's box (0 to 3); `right` the swipe's direction.
SwipeJudgement judgeSwipe(int slot, bool right, int boxes);

bool isSwipe(const engine::Vec2& start, const engine::Vec2& now, const engine::Size& design);

}  // namespace Sorting
