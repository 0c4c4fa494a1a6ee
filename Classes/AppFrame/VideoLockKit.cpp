#include "AppFrame/VideoLockKit.h"

#include "AppFrame/CentredSparkle.h"
#include "AppFrame/KLTouchableSprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace VideoLockKit {

bool afterPlayVideo(KLTouchableSprite* tool, int badgeTag, bool usableNow, const char* key, MenuItem* doneItem) {
    const bool locked = tool && key && tool->getChildByTag(badgeTag);
    if (locked) {
        tool->removeChildByTag(badgeTag, true);
        if (usableNow) tool->setTouchEnabled(true);
        CentredSparkle::addTo(tool);
        // Flushed now: the unlock was paid for with a video and must survive the app being killed.
        UserDefault& settings = UserDefault::getInstance();
        settings.setBoolForKey(key, true);
        settings.flush();
    }
    if (doneItem && doneItem->isVisible()) doneItem->setVisible(false);
    return locked;
}

}  // namespace VideoLockKit
