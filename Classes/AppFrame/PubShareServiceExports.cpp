// The natives through which the Java class com.fennix.pellam.template.PubShareService reports to
// the game. Those that act at once run on the calling Java thread and touch only thread-safe state.
#include "AppFrame/VWSharers.h"
#include "AppFrame/VWSpread.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_pictureDidSave(JNIEnv*, jclass, jint result) {
    VWSharers::pictureDidSave(result);
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_changeTotalMoney(JNIEnv*, jclass, jint) {}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_endDirector(JNIEnv*, jclass) {
    engine::log("---endDirector");
    VWSpread::scheduleSylphNotification();
}

// FileUtils and the settings store lock their own state, so the folder may change from this thread.
JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_setWritablePaht(JNIEnv*, jclass, jstring path) {
    if (!path) {
        engine::log("setWritablePaht: null path ignored");
        return;
    }
    const std::string folder = engine::JniHelper::jstring2string(path);
    if (folder.empty()) {
        engine::log("setWritablePaht: empty path ignored");
        return;
    }
    engine::FileUtils::getInstance().setWritablePath(folder);
}

}  // extern "C"
