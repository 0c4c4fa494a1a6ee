#include "AppFrame/GameApplication.h"

#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/VWAD.h"
#include "AppFrame/VWSpread.h"
#include "AppFrame/WeakListener.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdint>

engine::Size kSizeDevice(GameApplication::kDesignWidth, GameApplication::kDesignHeight);
engine::Size kMiniGameSizeDevice(GameApplication::kDesignWidth, GameApplication::kDesignHeight);

const char* const kNotificationShareButtonEnable = "NOTIFICATION_SHAREBUTTON_ENABLE";

namespace {
const char* const kBackgroundMusic = "game.mp3";
const char* const kHighRetinaSearchPath = "ipad";
const char* const kViewName = "HelloWorld";
constexpr double kFrameInterval = 1.0 / 60.0;
}  // namespace

GameApplication::GameApplication() {
    // On the Linux host the Java layer's rewarded-video completion arrives through this hook.
    engine::Host::setVideoCompletedHook([] { GameSharedService::getGameInstance()->onVideoCompleted(); });
}

GameApplication::~GameApplication() {
    if (_refreshListener) _refreshListener->release();
}

engine::Size GameApplication::adaptDesignSize(const engine::Size& frame) {
    const float ratio = frame.width / frame.height;
    if (ratio >= kDesignWidth / kDesignHeight) return engine::Size(kDesignHeight * ratio, kDesignHeight);
    return engine::Size(kDesignWidth, kDesignWidth * (frame.height / frame.width));
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();

    VWAD::loadAD();
    AppFrameSeams::startConfig(VWSpread::getAppVersion());
    AppFrameSeams::installInstalledChecker();

    _refreshListener = WeakListener::create();
    if (_refreshListener) _refreshListener->retain();

    if (!director->getOpenGLView()) {
        director->setOpenGLView(engine::GLView::createWithFrameSize(kViewName, director->getFrameSize()));
    }
    director->setAnimationInterval(kFrameInterval);  // there is no frame-statistics display to switch off

    const engine::Size design = adaptDesignSize(director->getOpenGLView()->getFrameSize());
    director->setDesignResolutionSize(design.width, design.height);
    kSizeDevice = design;
    kMiniGameSizeDevice = design;

    if (JXUtilities::isShowHighRetinaImages()) {
        engine::FileUtils::getInstance().addSearchPath(kHighRetinaSearchPath);
    } else {
        director->setContentScaleFactor(kAndroidContentScale);
    }

    engine::Node* root = engine::Node::create();
    director->setNotificationNode(root);
    GameSharedService::getGameInstance()->setNotificationRootNode(root);

    GameSharedService::getGameInstance()->preloadSoundEffect();

    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic(kBackgroundMusic, true);
    audio.setBackgroundMusicVolume(kMusicVolume);

    director->runWithScene(AppFrameSeams::makeStartScene());

    showAddShortcutDialog();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::log("---applicationDidEnterBackground");
    // Saturated into the field's range rather than wrapped, so a far clock still reads as late.
    _backgroundTime = static_cast<int32_t>(std::clamp<int64_t>(engine::Clock::time(), INT32_MIN, INT32_MAX));
    _inBackground = true;
}

void GameApplication::applicationWillEnterForeground() {
    if (!_inBackground) return;
    _inBackground = false;
    engine::Director::getInstance()->startAnimation();
    engine::NotificationCenter::getInstance()->postNotification(kNotificationShareButtonEnable);
    engine::log("---applicationWillEnterForeground");
    showAddShortcutDialog();
    if (_refreshListener) _refreshListener->refreshConfig();
}

void GameApplication::showAddShortcutDialog() {
    int64_t away = 0;
    const int64_t now = engine::Clock::time();
    if (__builtin_sub_overflow(now, static_cast<int64_t>(_backgroundTime), &away))
        away = now > 0 ? INT64_MAX : INT64_MIN;
    if (away > kShortcutAbsenceSeconds) AppFrameSeams::offerShortcut(false);
}

void GameApplication::initGLContextAttrs() { engine::GLView::setGLContextAttrs(engine::GLContextAttrs{}); }
