/*
 * Holds the application's process-wide state in file-level atomics, so platform and language can
 * be set before an Application exists and read from other threads. Constructing an application
 * publishes it as the instance and clears the ended flag; end() only raises that flag, which the
 * host has to poll.
 */
#include "engine/platform/Application.h"

#include "engine/platform/GLView.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<Application*> gInstance{nullptr};
std::atomic<Platform> gPlatform{Platform::Android};
std::atomic<LanguageType> gLanguage{LanguageType::English};
std::atomic<bool> gEnded{false};

// Two-letter codes, in the order of LanguageType.
const char* const kLanguageCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar"};
}  // namespace

Application* Application::getInstance() { return gInstance.load(); }

Application::Application() {
    gInstance.store(this);
    gEnded.store(false);
}

Application::~Application() {
    Application* self = this;
    // Clears the pointer only if it still names this object, so destroying an older application
    // leaves a newer one registered.
    gInstance.compare_exchange_strong(self, nullptr);
}

void Application::initGLContextAttrs() { GLView::setGLContextAttrs(GLContextAttrs{}); }

Platform Application::getTargetPlatform() const { return gPlatform.load(); }
LanguageType Application::getCurrentLanguage() const { return gLanguage.load(); }

// The enum value is the index: Korean, 8, gives "ko".
std::string Application::getCurrentLanguageCode() const { return kLanguageCodes[static_cast<int>(gLanguage.load())]; }

void Application::end() { gEnded.store(true); }
bool Application::isEnded() const { return gEnded.load(); }

void Application::setTargetPlatform(Platform platform) { gPlatform.store(platform); }
void Application::setCurrentLanguage(LanguageType language) { gLanguage.store(language); }

}  // namespace engine
