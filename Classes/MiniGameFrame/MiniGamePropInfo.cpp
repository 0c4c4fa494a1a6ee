/*
 * Creates an autoreleased prize record; a failed allocation gives null.
 */
#include "MiniGameFrame/MiniGamePropInfo.h"

MiniGamePropInfo* MiniGamePropInfo::create() {
    auto* info = new (std::nothrow) MiniGamePropInfo();
    if (info) info->autorelease();
    return info;
}
