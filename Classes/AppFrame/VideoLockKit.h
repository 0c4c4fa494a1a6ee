// The end of a video lock: a stage's tool wears a badge until a rewarded video completes, and
// while it does, a done button may end the stage at once. The stages observe
// kNotificationVideoCompleted (GameSharedService) and hand the completion here.
//
//   VideoLockKit::afterPlayVideo(tool, badgeTag, usableNow, key, doneItem)
//       when the tool wears the badge (the child with badgeTag): removes it, switches the tool's
//       touch on when usableNow (its turn has come), adds the sparkle at its centre, and saves the
//       bool `key` true in the settings file at once; then, in every case, hides a shown doneItem.
//       Returns whether the tool was opened. Any pointer may be null.
#pragma once

class KLTouchableSprite;

namespace engine {
class MenuItem;
}

namespace VideoLockKit {

bool afterPlayVideo(KLTouchableSprite* tool, int badgeTag, bool usableNow, const char* key, engine::MenuItem* doneItem);

}  // namespace VideoLockKit
