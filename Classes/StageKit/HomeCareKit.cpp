/*
 * Builds the endless actions that point the player to a tool, and the geometry for placing the
 * hint hand and testing a drop. The gestures are returned without being run, so the caller runs
 * them on the hand, while markDue starts its pulse itself.
 */
#include "StageKit/HomeCareKit.h"

#include "AppFrame/CentredSparkle.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace HomeCareKit {

namespace {
constexpr float kDragTiltSeconds = 0.2f;
constexpr float kDragPause = 0.1f;
constexpr float kDragMoveSeconds = 0.6f;
constexpr float kDragHold = 0.3f;
constexpr float kDragReturnSeconds = 0.05f;
constexpr float kDragRest = 0.2f;
constexpr float kTapTiltSeconds = 0.2f;
constexpr float kTapHold = 1.0f;
constexpr float kTapReturnSeconds = 0.05f;
constexpr float kFingerOffsetX = 0.5f;
constexpr float kFingerOffsetY = -0.35f;
}  // namespace

void markDue(Node* tool) {
    if (!tool) return;
    // One pulse takes 0.3 + 0.1 + 0.3 = 0.7 s. ScaleTo sets absolute values, so the tool's own
    // scale is replaced by the pulse.
    tool->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kPulseSeconds, kPulseHigh),
                                                           DelayTime::create(kPulseHold),
                                                           ScaleTo::create(kPulseSeconds, kPulseLow))));
    CentredSparkle::addTo(tool);
}

Action* dragHint(const Vec2& start, const Vec2& end) {
    // One round takes 1.45 s. The tilt is relative, so the turn back to 0 is what stops it from
    // adding up round after round. The first round moves from wherever the hand stands, so place
    // it at start beforehand.
    return RepeatForever::create(Sequence::create(
        RotateBy::create(kDragTiltSeconds, kHintTilt), DelayTime::create(kDragPause),
        MoveTo::create(kDragMoveSeconds, end), DelayTime::create(kDragHold),
        Spawn::create(RotateTo::create(kDragReturnSeconds, 0), MoveTo::create(kDragReturnSeconds, start)),
        DelayTime::create(kDragRest)));
}

Action* tapHint() {
    return RepeatForever::create(Sequence::create(RotateBy::create(kTapTiltSeconds, kHintTilt),
                                                  DelayTime::create(kTapHold), RotateTo::create(kTapReturnSeconds, 0)));
}

Vec2 fingerPoint(const Node* finger, const Vec2& point) {
    // A finger of 100 by 80 is shifted by (50, -28) from the point; without a finger the point
    // comes back unchanged.
    Size size = finger ? finger->getContentSize() : Size();
    return point + Vec2(kFingerOffsetX * size.width, kFingerOffsetY * size.height);
}

bool isOnTarget(const Node* tool, const Vec2& targetWorld) {
    if (!tool) return false;
    // getBoundingBox is in the parent's coordinates, so the world point is brought into that space
    // first.
    Vec2 target = tool->getParent() ? tool->getParent()->convertToNodeSpace(targetWorld) : targetWorld;
    return tool->getBoundingBox().containsPoint(target);
}

}  // namespace HomeCareKit
