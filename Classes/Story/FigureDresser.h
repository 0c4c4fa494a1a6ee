// Puts one piece of clothing on one of the two figures of the dressing-room skeleton: which slots
// are hidden, cleared and set, which pieces come off because they cannot be worn together, and
// which dressing animation the figure plays. Knows nothing of the tray, the drag or the saved keys.
//
//   WornFlags                          what a figure wears: a one-piece dress, a top, trousers
//   FigureDresser::putOn(skeleton, worn, category, hitFigure, n)
//                                      changes the slots and the flags; returns what the scene
//                                      needs next (the animation; empty when nothing was done)
//   FigureDresser::hideSlot / clearSlot / setSlot   the three slot operations the rules use
#pragma once

#include <string>

namespace engine {
class SkeletonAnimation;
}

namespace DressingRoom {

struct WornFlags {
    bool dress = false;
    bool top = false;
    bool trousers = false;
};

struct DressingStep {
    std::string targetSlot;
    std::string attachment;
    std::string animation;  // the figure's dressing animation; empty when nothing was put on
};

class FigureDresser {
public:
    // n is the item number 1 to 5; hitFigure 1 is the left figure, 2 the right.
    static DressingStep putOn(engine::SkeletonAnimation& skeleton, WornFlags& worn, int category, int hitFigure, int n);

    // Hidden: alpha 0, the attachment stays. Cleared: no attachment. Set: the attachment by name.
    static void hideSlot(engine::SkeletonAnimation& skeleton, const char* slot);
    static void clearSlot(engine::SkeletonAnimation& skeleton, const char* slot);
    static void setSlot(engine::SkeletonAnimation& skeleton, const char* slot, const std::string& attachment);
};

}  // namespace DressingRoom
