// Sharing and pictures as the game asks for them. The members that reach the Java layer are one
// call each (see VWJni.h); the rest are kept for callers on other platforms and do nothing.
//
//   VWSharers::showNativeShareUI(text, path)         the share sheet: text first, then the file
//   VWSharers::saveToAlbumWithFile(path) / shareByEmailWithFile(path)
//   VWSharers::showPickPhotoWindow()
//   VWSharers::showLoadingIndicator() / hideLoadingIndicator()
//   VWSharers::isSupportNativeShare()                always true
//   Doing nothing: pictureDidSave(result), showActivity(text), hideActivity(),
//   shareToTwitterWithFile(path), shareToFaceBookWithFile(path), photoIsPickedWithPath(path),
//   photoIsPickedWithData(data, length)
#pragma once

#include <string>

class VWSharers {
public:
    VWSharers() = delete;

    static void showNativeShareUI(const std::string& text, const std::string& path);
    static void saveToAlbumWithFile(const std::string& path);
    static void shareByEmailWithFile(const std::string& path);
    static void showPickPhotoWindow();
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    static bool isSupportNativeShare();

    static void pictureDidSave(int result);
    static void showActivity(const std::string& text);
    static void hideActivity();
    static void shareToTwitterWithFile(const std::string& path);
    static void shareToFaceBookWithFile(const std::string& path);
    static void photoIsPickedWithPath(const std::string& path);
    static void photoIsPickedWithData(const void* data, unsigned length);
};
