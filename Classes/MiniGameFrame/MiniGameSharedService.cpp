#include "MiniGameFrame/MiniGameSharedService.h"

MiniGameSharedService* MiniGameSharedService::getGameInstance() {
    static MiniGameSharedService* instance = new MiniGameSharedService();
    return instance;
}

MiniGameSharedService::~MiniGameSharedService() { setPropInfoNode(nullptr); }

void MiniGameSharedService::setPropInfoNode(MiniGamePropInfo* info) {
    if (info == _propInfo) return;
    // Retain first: the old record may be the only owner of something the new one needs.
    if (info) info->retain();
    if (_propInfo) _propInfo->release();
    _propInfo = info;
}
