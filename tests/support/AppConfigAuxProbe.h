// Tests: puts the configuration worker back to the state of a fresh process (no version, no
// record, no list, no marks, nothing in flight, the build's host), through the friend the class
// grants its tests.
#pragma once

#include "AppFrame/AppConfigAux.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

struct AppConfigAuxProbe {
    static void reset(AppConfigAux* aux = AppConfigAux::getInstance()) {
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(aux);
        std::lock_guard<std::recursive_mutex> lock(aux->_mutex);
        aux->_appVersion.clear();
        aux->_localVersion.clear();
        aux->_config = AppConfigData();
        aux->_list.clear();
        aux->_configSettled = false;
        aux->_listSettled = false;
        aux->_shown.clear();
        aux->_chosen.reset();
        aux->_versionCallbacks.clear();
        aux->_configCallbacks.clear();
        aux->_listCallbacks.clear();
        aux->_lastRequestTime = 0;
        aux->_attempts = 0;
        aux->_loggedUnconfigured = false;
        aux->setConfigHost(AppConfigAux::buildConfigHost());
    }
};
