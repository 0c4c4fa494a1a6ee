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

// The swipe must start low on the screen, where the queue's front picture stands (0.2 of the
// height), on either side; a touch higher up is not meant for the queue.
bool isSwipe(const engine::Vec2& start, const engine::Vec2& now, const engine::Size& design) {
    return std::fabs(now.x - start.x) > kSwipeOfWidth * design.width && start.y < kSwipeBelowOfHeight * design.height;
}

}  // namespace Sorting
