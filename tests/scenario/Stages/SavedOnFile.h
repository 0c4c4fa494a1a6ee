// A saved flag as the settings file holds it: the store forgets what it holds in memory and reads
// its file afresh, as a relaunch would, so a flag set and never flushed reads as missing.
#pragma once

#include <string>

#include "engine/platform/UserDefault.h"

inline bool savedOnFile(const std::string& key) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.reloadFromDisk();
    return store.getBoolForKey(key, false);
}
