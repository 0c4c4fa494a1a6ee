#include "AppFrame/JXUtilities.h"

#include <cinttypes>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/Configuration.h"
#include "engine/scene/Node.h"

namespace {
engine::Platform platform() {
    engine::Application* app = engine::Application::getInstance();
    return app ? app->getTargetPlatform() : engine::Platform::Android;
}
}  // namespace

float JXUtilities::calculateFillScaleTimes(const engine::Size& size) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float byWidth = win.width / size.width;
    const float byHeight = win.height / size.height;
    return byWidth > byHeight ? byWidth : byHeight;
}

engine::Vec2 JXUtilities::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    if (!touch || !node) return engine::Vec2();
    const engine::Vec2 gl = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node->convertToNodeSpace(gl);
}

bool JXUtilities::isShowHighRetinaImages() {
    switch (platform()) {
        case engine::Platform::Android:
            return false;
        case engine::Platform::iPhone:
            return engine::Director::getInstance()->getFrameSize().width > kNarrowScreenWidth;
        default:
            return true;
    }
}

bool JXUtilities::isIpadShow() { return platform() == engine::Platform::iPad; }

bool JXUtilities::shouldShowHighRetinaImages() {
    switch (platform()) {
        case engine::Platform::iPad:
            return true;
        case engine::Platform::iPhone:
            return engine::Director::getInstance()->getWinSize().width > kNarrowScreenWidth;
        default:
            return false;
    }
}

std::string JXUtilities::convertIntToString(int32_t value) {
    // Room for the sign, ten digits and the terminator of the widest 32-bit value.
    char text[sizeof("-2147483648")];
    const int length = std::snprintf(text, sizeof(text), "%" PRId32, value);
    if (length < 0) return std::string();
    return std::string(text, static_cast<size_t>(length) < sizeof(text) ? static_cast<size_t>(length) : sizeof(text) - 1);
}

bool JXUtilities::isGlVersionCorrect() {
    const engine::Configuration& gl = engine::Configuration::getInstance();
    return gl.supportsNPOT() && gl.supportsPVRTC();
}

int JXUtilities::getCurrentLanguage() {
    if (engine::Application* app = engine::Application::getInstance()) (void)app->getCurrentLanguage();
    return 0;
}
