#include "MiniGames/Sorting/SortingRules.h"

#include <cmath>

namespace Sorting {

int kindSlotForRoll(int boxes, int r) {
    // The thresholds of each box count, highest first; below them all comes the last box.
    static constexpr int kTwo[] = {50};
    static constexpr int kThree[] = {70, 40};
    static constexpr int kFour[] = {80, 60, 30};
    const int* limits = boxes >= 4 ? kFour : boxes == 3 ? kThree : kTwo;
    const int count = boxes >= 4 ? 3 : boxes == 3 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        if (r > limits[i]) return i;
    }
    return count;
}

SwipeJudgement judgeSwipe(int slot, bool right, int boxes) {
    // Boxes 1 and 2 stand on the right, boxes 0 and 3 on the left; 2 and 3 only once shown.
    const bool onRight = slot == 1 || slot == 2;
    const bool shown = slot < kFirstBoxes || boxes > kFirstBoxes;
    if (shown && onRight == right) return {true, slot};
    return {false, -1};
}

// A swipe is a sideways move of more than a share of the width that starts in the left part of
// the screen: the start's x (not its y) is compared with 0.4 of the height, so on a portrait
// screen a swipe may start anywhere up and down the left three fifths.
bool isSwipe(const engine::Vec2& start, const engine::Vec2& now, const engine::Size& design) {
    return std::fabs(now.x - start.x) > kSwipeOfWidth * design.width && start.x < kSwipeBelowOfHeight * design.height;
}

}  // namespace Sorting
