/*
 * Gives screens a covering scale, touch conversion, platform checks, number pictures and
 * screenshots. The helpers keep no state between calls and read window size, platform and file
 * paths from the engine's singletons each time. The two number fonts share one label builder. A
 * screenshot is drawn at once, but its result arrives later, through the callback.
 */
#include "AppFrame/JXUtilities.h"

#include <cinttypes>
#include <cstdio>

#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"

namespace {
constexpr int kDigits = 10;

engine::Platform platform() {
    engine::Application* app = engine::Application::getInstance();
    // Before an application object exists the platform counts as Android, so both high-resolution
    // checks answer false.
    return app ? app->getTargetPlatform() : engine::Platform::Android;
}
}  // namespace

float JXUtilities::calculateFillScaleTimes(const engine::Size& size) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float byWidth = win.width / size.width;
    const float byHeight = win.height / size.height;
    // Both sides of size must be non-zero, since they are divisors.
    return byWidth > byHeight ? byWidth : byHeight;
}

engine::Vec2 JXUtilities::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    if (!touch || !node) return engine::Vec2();
    // View coordinates count y from the top, GL from the bottom: in a 640-high window y 40 becomes
    // 600. The result is in node's own space, so pass the parent of the thing to be placed. A null
    // argument yields (0, 0), which looks like a real point.
    const engine::Vec2 gl = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node->convertToNodeSpace(gl);
}

bool JXUtilities::isShowHighRetinaImages() {
    switch (platform()) {
        case engine::Platform::Android: return false;
        case engine::Platform::iPhone:
            // Compares the frame size, not the window size that shouldShowHighRetinaImages uses.
            // The two checks also differ on platforms other than Android, iPhone and iPad: true
            // here, false there.
            return engine::Director::getInstance()->getFrameSize().width > kNarrowScreenWidth;
        default: return true;
    }
}

bool JXUtilities::isIpadShow() { return platform() == engine::Platform::iPad; }

bool JXUtilities::shouldShowHighRetinaImages() {
    switch (platform()) {
        case engine::Platform::iPad: return true;
        case engine::Platform::iPhone: return engine::Director::getInstance()->getWinSize().width > kNarrowScreenWidth;
        default: return false;
    }
}

std::string JXUtilities::convertIntToString(int32_t value) {
    // Room for the sign, ten digits and the terminator of the widest 32-bit value.
    char text[sizeof("-2147483648")];
    const int length = std::snprintf(text, sizeof(text), "%" PRId32, value);
    if (length < 0) return std::string();
    // snprintf returns the length the full text needs, so it is capped before it serves as a size.
    // -2147483648 gives 11, which fits the 12-byte buffer.
    return std::string(text, static_cast<size_t>(length) < sizeof(text) ? static_cast<size_t>(length) : sizeof(text) - 1);
}

KLImageLabelSpriteFormated* JXUtilities::digitPictureLabel(const char* prefix, int firstNumber, int fileType,
                                                           int alignment, unsigned maxLength, unsigned remainder) {
    KLImageLabelSpriteFormated* label = KLImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    if (!label) return nullptr;
    for (int d = 0; d < kDigits; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        // firstNumber shifts the file names, not the digits: with "ui_gold_" and 1, digit 0 maps
        // to ui_gold_1.png and digit 9 to ui_gold_10.png.
        const std::string picture = engine::StringUtils::format("%s%d.png", prefix, d + firstNumber);
        label->mapTextWithImageName(digit.c_str(), picture.c_str());
    }
    return label;
}

KLImageLabelSpriteFormated* JXUtilities::font_gk_number(int fileType, int alignment, unsigned maxLength,
                                                        unsigned remainder) {
    return digitPictureLabel("ui_sz_", 0, fileType, alignment, maxLength, remainder);
}

KLImageLabelSpriteFormated* JXUtilities::font_coins_number(int fileType, int alignment, unsigned maxLength,
                                                           unsigned remainder) {
    return digitPictureLabel("ui_gold_", 1, fileType, alignment, maxLength, remainder);
}

void JXUtilities::saveScreenToFile(const char* name, const engine::Vector<engine::Node*>* nodes,
                                   ScreenSavedCallback callback) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string fileName = name ? name : "";
    const std::string path = fileName.empty() || engine::FileUtils::isAbsolutePath(fileName)
                                 ? fileName
                                 : files.getWritablePath() + fileName;
    // Whatever happens next, the picture of an earlier save must not pass for this one.
    if (!path.empty() && files.isFileExist(path)) files.removeFile(path);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // An empty name makes no texture and so takes the failure path below, which hands the callback
    // an empty path and false.
    engine::RefPtr<engine::RenderTexture> texture(
        fileName.empty() ? nullptr
                         : engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height)));
    if (!texture) {
        engine::log("screenshot: \"%s\" cannot be made", fileName.c_str());
        // Still answered later, on the frame loop, as a save that works is.
        engine::HandOver::instance().post([path, callback] {
            if (callback) callback(path, false);
        });
        return;
    }
    texture->begin();
    // Nodes are drawn in list order, so later ones land on top.
    if (nodes) {
        for (engine::Node* node : *nodes) texture->visit(node);
    }
    texture->end();
    // The lambda's own reference keeps the texture alive after this function returns, for as long
    // as the save holds on to the lambda.
    texture->saveToFile(fileName, [texture, callback](const std::string& savedPath, bool written) {
        if (!written) engine::log("screenshot: \"%s\" was not written", savedPath.c_str());
        if (callback) callback(savedPath, written);
    });
}

bool JXUtilities::isGlVersionCorrect() {
    const engine::Configuration& gl = engine::Configuration::getInstance();
    // No version number is read: the answer is whether the GPU supports both textures whose sides
    // are not powers of two and PVRTC compression.
    return gl.supportsNPOT() && gl.supportsPVRTC();
}

int JXUtilities::getCurrentLanguage() {
    if (engine::Application* app = engine::Application::getInstance()) (void)app->getCurrentLanguage();
    return 0;
}
