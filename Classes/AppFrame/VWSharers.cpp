/*
 * Passes the game's sharing and picture requests straight on to the Java bridge, lending each
 * string as a C pointer for the length of the call and keeping no state of its own.
 */
#include "AppFrame/VWSharers.h"

#include "AppFrame/VWJni.h"

void VWSharers::showNativeShareUI(const std::string& text, const std::string& path) {
    showNativeShareUIJNI(text.c_str(), path.c_str());
}
void VWSharers::saveToAlbumWithFile(const std::string& path) { saveToAlbumWithFileJNI(path.c_str()); }
void VWSharers::shareByEmailWithFile(const std::string& path) { shareByEmailWithFileJNI(path.c_str()); }
void VWSharers::showPickPhotoWindow() { showPickPhotoWindowJNI(); }
void VWSharers::showLoadingIndicator() { showLoadingIndicatorJNI(); }
void VWSharers::hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
bool VWSharers::isSupportNativeShare() { return true; }

// These stubs ignore their arguments and give nothing back, so no caller may wait for a save or a
// picked photo to be reported through them.
void VWSharers::pictureDidSave(int) {}
void VWSharers::showActivity(const std::string&) {}
void VWSharers::hideActivity() {}
void VWSharers::shareToTwitterWithFile(const std::string&) {}
void VWSharers::shareToFaceBookWithFile(const std::string&) {}
void VWSharers::photoIsPickedWithPath(const std::string&) {}
void VWSharers::photoIsPickedWithData(const void*, unsigned) {}
