// The stage map of the current mother: six stage buttons on a picture stretched over the window,
// each open once the stage before it is passed, an animated arrow on the next stage to play, a
// hidden advertisement strip and a back button to the start screen. A stage button opens that
// stage's intro card.
//
//   TOV_HallScene::scene()             the map layer at z 0 and its eight overlay layers
//   TOV_HallScene::create()
//   closeLevelTipAlert()               the doctor gone: a new mother goes back to the start screen,
//                                      a first visit is remembered
//   Private, reached by tests through TOV_HallSceneProbe:
//   getMaxLevelPassed()                the highest stage passed by the current mother (0 to 7)
//   bMaxStagePlayed(unused, stage)     whether the arrow belongs on that stage
//   initMenu()                         stage buttons, arrow, back button
//   selectedLevel(item) / goToLevelScene() / leftMenuCallBack(sender)
//   getStageItem(stage) / getArrow() / getBackItem() / getMapPicture() / getAdStrip()
//   No screen calls these, which greet a mother with the doctor pop-up:
//   initWelcomePeopleSp()              the doctor over the map, once, for a new mother or a first visit
//   createRandomInt(a, b)              a random integer in [a, b]
#pragma once

#include "AppFrame/JXBaseScene.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "engine/base/Vector.h"
#include "engine/core/EventListenerTouch.h"

namespace engine {
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class TOV_HallScene : public JXBaseScene, public TOV_WelcomePeopleTalkDelegate {
public:
    static constexpr int kStageTagBase = 100;
    static constexpr int kOverlayCount = 8;
    static constexpr int kMenuZ = 2;
    static constexpr int kArrowZ = 10;
    static constexpr uint8_t kArrowOpacity = 127;
    static constexpr float kArrowFrameSeconds = 0.3f;
    static constexpr float kBackItemX = 0.6f;  // of the back button's width
    static constexpr int kDefaultPersonIndex = 1;
    static constexpr int kDoctorOverlay = 1;
    static constexpr int kDoctorZ = 20;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(TOV_HallScene)
    bool init() override;
    void onEnter() override;
    void closeLevelTipAlert() override;

protected:
    TOV_HallScene() = default;

private:
    friend struct TOV_HallSceneProbe;

    int getMaxLevelPassed() const;
    bool bMaxStagePlayed(int unused, int stage) const;
    void initMenu();
    void selectedLevel(engine::Ref* item);
    void goToLevelScene();
    void leftMenuCallBack(engine::Ref* sender);
    void initWelcomePeopleSp();
    static int createRandomInt(int a, int b);

    engine::MenuItemImage* getStageItem(int stage) const;
    engine::Sprite* getArrow() const { return _arrow; }
    engine::MenuItemImage* getBackItem() const { return _backItem; }
    engine::Sprite* getMapPicture() const { return _map; }
    engine::Sprite* getAdStrip() const { return _adStrip; }
    int getSelectedLevel() const { return _selectedLevel; }
    TOV_WelcomePeopleTalk* getDoctor() const { return _doctor; }
    bool isDoctorShown() const { return _doctorShown; }
    bool isTouchOn() const { return _listener && _listener->isEnabled(); }

    void addMap();
    void addAdStrip();
    void addStageButtons();
    void addArrow();
    void addBackButton();
    void claimTouches();

    engine::Size _designSize;
    engine::Layer* _overlays[kOverlayCount] = {};
    engine::Vector<engine::Layer*> _heldLayers;  // until scene() has added them
    engine::Sprite* _map = nullptr;
    engine::Sprite* _adStrip = nullptr;
    int _savedPersonIndex = kDefaultPersonIndex;
    int _personIndex = -1;
    int _stageCount = 0;
    int _highestPassed = 0;
    int _selectedLevel = 0;
    engine::Sprite* _arrow = nullptr;
    engine::MenuItemImage* _backItem = nullptr;
    engine::MenuItemImage* _stageItems[6] = {};
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
    TOV_WelcomePeopleTalk* _doctor = nullptr;  // not owned; it removes itself
    bool _doctorShown = false;
};
