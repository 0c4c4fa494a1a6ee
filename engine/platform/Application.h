// The application object: the game's subclass answers the life-cycle hooks the host calls.
//
//   Application::getInstance()            the one application (set by its constructor)
//   applicationDidFinishLaunching()       the game starts; false stops the run
//   applicationDidEnterBackground()       the app goes to the background
//   applicationWillEnterForeground()      ... and comes back
//   initGLContextAttrs()                  context attributes; the default asks RGBA 8/8/8/8,
//                                         depth 24, stencil 8
//   getTargetPlatform()                   Android on this build (tests may pretend otherwise)
//   getCurrentLanguage() / getCurrentLanguageCode()   the device language (English unless set)
//   end() / isEnded()                     ask the host to stop / whether it was asked
#pragma once

#include <string>

namespace engine {

enum class Platform { Linux = 0, Windows = 1, Mac = 2, Android = 3, iPhone = 4, iPad = 5 };

enum class LanguageType {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12
};

class Application {
public:
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs();

    Platform getTargetPlatform() const;
    LanguageType getCurrentLanguage() const;
    std::string getCurrentLanguageCode() const;
    void end();
    bool isEnded() const;

    // The host and tests: what the device would report.
    static void setTargetPlatform(Platform platform);
    static void setCurrentLanguage(LanguageType language);
};

}  // namespace engine
