/*
 * Runs the start screen and the stage map under the engine's director and checks what a player's
 * taps lead to. A test shows a scene, fetches its layer, taps nodes and steps frames, then reads
 * node positions, the audio engine's event log, saved flags and the lines recorded in java. Taps
 * and scene changes may need frames to take effect, so the steps between an action and its check
 * matter. After a scene change the layer has to be fetched again, as the earlier pointer belongs
 * to the earlier scene. The map tests add their own set-up, which supplies the pictures, and
 * helpers that write pass flags and locate the arrow.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXAddShortcut.h"
#include "AppFrame/JXMoreAppsSprite.h"
#include "AppFrame/JXzantoSprite.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "Story/TOV_StartScene.h"
#include "StoryFixture.h"
#include "StoryProbes.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

// Filters the engine's event log down to effect files, in the order they were played. Tests
// compare the whole list, so an extra or a missing sound fails as surely as a wrong one.
std::vector<std::string> effects() {
    std::vector<std::string> out;
    for (const auto& e : AudioEngine::getInstance().events())
        if (e.kind == AudioEngine::EventKind::PlayEffect) out.push_back(e.file);
    return out;
}

// Compares textures by address, which works because the cache hands back the same texture for the
// same file name. An item whose normal image is missing or is no sprite gives false.
bool shows(MenuItemSprite* item, const char* picture) {
    auto* sprite = dynamic_cast<Sprite*>(item->getNormalImage());
    return sprite && sprite->getTexture() == TextureCache::getInstance()->addImage(picture);
}

}  // namespace

using StartScreenTest = StoryTest;

// At 60 frames a second the steps add up to 17 frames (0.28 s), 48 frames (0.8 s) and 60 frames (1
// s). The first checks run before any step and so see the starting state: x 768 is 1.2 times the
// design width, off the right edge, and the button later rests at 416, or 0.65 of it, having also
// risen by 30.
TEST_F(StartScreenTest, OnATallDesignThePlayButtonSlidesInFromOffTheRightEdge) {
    designSize(640, 1136);
    director()->runWithScene(TOV_StartScene::scene());
    auto* start = runningLayer<TOV_StartScene>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(probe(start).getPlayItem()->getPosition(), Vec2(768, 360));
    EXPECT_FLOAT_EQ(probe(start).getTitle()->getPositionY(), 0.94f * 1136);
    EXPECT_EQ(probe(start).getTitle()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(probe(start).getTitle()->getScale(), 0.01f);
    step(17);  // inside the 0.3 s wait
    EXPECT_EQ(probe(start).getPlayItem()->getPosition(), Vec2(768, 360));
    step(31);  // the 0.5 s slide ends 0.8 s in
    EXPECT_EQ(probe(start).getPlayItem()->getPosition(), Vec2(416, 390));
    step(12);  // the title is in after 1 s
    EXPECT_EQ(probe(start).getTitle()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(probe(start).getTitle()->getScale(), 1.0f);
    EXPECT_EQ(java.lines().front(), "showAD(false)");
}

TEST_F(StartScreenTest, MusicSwitchTurnsTheMusicOffAndOnAndIsRememberedAcrossVisits) {
    show(TOV_StartScene::scene());
    auto* start = runningLayer<TOV_StartScene>();
    EXPECT_TRUE(shows(probe(start).getMusicItem(), "ui_music_1.png"));
    // Music must be playing at a volume of its own before the switch goes off; the last part of
    // the test checks that both the file and the volume come back.
    AudioEngine::getInstance().playBackgroundMusic("game.mp3", true);
    AudioEngine::getInstance().setBackgroundMusicVolume(0.2f);

    tapNode(probe(start).getMusicItem());
    EXPECT_FALSE(GameSharedService::getGameInstance()->getIsPlayMusic());
    EXPECT_FALSE(AudioEngine::getInstance().isBackgroundMusicPlaying());
    EXPECT_TRUE(shows(probe(start).getMusicItem(), "ui_music_3.png"));

    // A new start screen, after the map and back, shows the switch as it was left.
    director()->replaceScene(TOV_StartScene::scene());
    // The director needs a frame to swap scenes; before it, the running layer would still be the
    // old one.
    step();
    start = runningLayer<TOV_StartScene>();
    EXPECT_TRUE(shows(probe(start).getMusicItem(), "ui_music_3.png"));
    // Building a screen while the switch is off must not start the music by itself.
    EXPECT_FALSE(AudioEngine::getInstance().isBackgroundMusicPlaying());

    tapNode(probe(start).getMusicItem());
    EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPlayMusic());
    // Switching on resumes the file that was playing before, at the 0.2 set above and not at a
    // default volume.
    EXPECT_EQ(AudioEngine::getInstance().currentMusic().file, "game.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::getInstance().getBackgroundMusicVolume(), 0.2f);
    EXPECT_TRUE(shows(probe(start).getMusicItem(), "ui_music_1.png"));
    // One sound for each of the two taps: the button is heard whether the tap turns the music off
    // or on.
    EXPECT_EQ(effects(), (std::vector<std::string>{"sub_button.mp3", "sub_button.mp3"}));
}

// The hub is pushed on top of the start scene, so the stack holds two. Popping it brings back the
// very same scene object, which is why the layer pointer taken at the start still serves for the
// second tap.
TEST_F(StartScreenTest, MiniGamesButtonPushesTheHubAndCountsEachTap) {
    Scene* startScene = show(TOV_StartScene::scene());
    auto* start = runningLayer<TOV_StartScene>();
    tapNode(probe(start).getMiniGameItem());
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_NE(runningLayer<MiniGameMainPage>(), nullptr);
    director()->popScene();
    step();
    EXPECT_EQ(director()->getRunningScene(), startScene);
    tapNode(probe(start).getMiniGameItem());
    // Totals over both taps: each adds one plain event and one timed event, so a count kept to the
    // first visit would fail here.
    EXPECT_EQ(java.count("logFlurryEvent"), 2);
    EXPECT_EQ(java.count("logFlurryTimedEvent"), 2);
    const auto lines = java.lines();
    // Searches for the line instead of comparing the whole list, since other calls are recorded
    // around it and their order does not matter here.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "logFlurryEvent(MiniGamesFromStart)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "logFlurryTimedEvent(MiniGames)"), lines.end());
}

TEST_F(StartScreenTest, PlayLeadsToTheStageMap) {
    show(TOV_StartScene::scene());
    // One second passes before the tap. On the tall design the slide takes 0.8 s, so a tap made at
    // once could aim at a button that is still moving.
    step(60);
    tapNode(probe(runningLayer<TOV_StartScene>()).getPlayItem());
    EXPECT_NE(runningLayer<TOV_HallScene>(), nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sub_button.mp3"}));
}

TEST_F(StartScreenTest, ShellWidgetsStandInTheirCornersOnTheScreensOwnLayer) {
    designSize(640, 1136);
    shellWidgets();
    // The height of 130 matters: half of it is the 65 expected below as the height of the badge
    // and the shortcut.
    picture("common/pt_play4.png", 130, 130);
    show(TOV_StartScene::scene());
    auto* start = runningLayer<TOV_StartScene>();
    // More apps at the left edge, one and a half of its heights below the top; the badge in the
    // bottom-right corner, level with the mini-games button; the shortcut 140 left of the badge.
    EXPECT_EQ(probe(start).getMoreApps()->getPosition(), Vec2(45, 1136 - 60));
    EXPECT_EQ(probe(start).getPortalBadge()->getPosition(), Vec2(640 - 60, 65));
    EXPECT_EQ(probe(start).getShortcutButton()->getPosition(), Vec2(640 - 60 - 140, 65));
    for (Node* widget :
         {static_cast<Node*>(probe(start).getMoreApps()), static_cast<Node*>(probe(start).getPortalBadge()),
          static_cast<Node*>(probe(start).getShortcutButton())}) {
        // The widgets must be direct children of the screen's layer at z 0, not of the scene or
        // some overlay, so that they leave and are covered together with the screen.
        EXPECT_EQ(widget->getParent(), start);
        EXPECT_EQ(widget->getLocalZOrder(), 0);
    }
}

TEST_F(StartScreenTest, EachShellWidgetAsksTheJavaLayerWhenTapped) {
    shellWidgets();
    show(TOV_StartScene::scene());
    // Waits until the widgets have come in, so that the taps below find them in place.
    step(kWidgetsInFrames);
    auto* start = runningLayer<TOV_StartScene>();
    struct Case {
        Node* item;
        const char* call;
    };
    const Case cases[] = {
        {probe(start).getMoreApps()->getButton(), "showMoreApp()"},
        {probe(start).getPortalBadge()->getStartButton(), "openzantoUrl()"},
        {probe(start).getShortcutButton()->getButton(), "logFlurryEvent(DisplayzantoInterstitial)"},
    };
    for (const auto& c : cases) {
        // Empties the record before each tap, so the exact comparison below covers this tap alone
        // and also fails on a second, unwanted call.
        java.clear();
        tapNode(c.item);
        EXPECT_EQ(java.lines(), std::vector<std::string>{c.call});
    }
    step();  // the dialog opens in the frame after the tap
    EXPECT_TRUE(JXAddShortcut::getInstance()->isDialogUp());
    JXAddShortcut::getInstance()->onRemoveDialog();
    // Three taps, three sounds: the parentheses build a list of three equal entries, one for each
    // widget.
    EXPECT_EQ(effects(), std::vector<std::string>(3, "sub_button.mp3"));
}

TEST_F(StartScreenTest, OnceTheShortcutIsAddedItsButtonIsHiddenAndDead) {
    shellWidgets();
    // Written before the screen is built, so the button is created with the shortcut already in
    // place.
    UserDefault::getInstance().setBoolForKey(kKeyHasShortcut, true);
    show(TOV_StartScene::scene());
    step(kWidgetsInFrames);
    auto* start = runningLayer<TOV_StartScene>();
    EXPECT_FALSE(probe(start).getShortcutButton()->getButton()->isVisible());
    tapNode(probe(start).getShortcutButton()->getButton());
    // The dialog opens in the frame after a tap, so without this step the check for no dialog
    // would pass even if the tap had worked.
    step();
    EXPECT_EQ(java.count("logFlurryEvent"), 0);
    EXPECT_FALSE(JXAddShortcut::getInstance()->isDialogUp());
}

// Looks through the children of the scene that the launch builds without running it. The position
// of the layer among those children is left open.
TEST_F(StartScreenTest, TheLaunchRunsTheStartScreen) {
    Scene* first = AppFrameSeams::makeStartScene();
    ASSERT_NE(first, nullptr);
    bool found = false;
    for (Node* child : first->getChildren()) found = found || dynamic_cast<TOV_StartScene*>(child);
    EXPECT_TRUE(found);
}

// Shared ground for the map tests: pictures in place before any map is built, a way to open the
// map, to write pass flags and to find the stage the arrow marks.
class StageMapTest : public StoryTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the pictures are added to what it prepares.
        StoryTest::SetUp();
        mapPictures();
    }
    TOV_HallScene* openMap() {
        show(TOV_HallScene::scene());
        return runningLayer<TOV_HallScene>();
    }
    // Sets flags such as LEVEL_3_PASSED_1 to true and leaves all others alone, so a caller that
    // needs a stage unpassed has to clear its flag first.
    static void pass(std::initializer_list<int> stages, int person = 1) {
        for (int stage : stages)
            UserDefault::getInstance().setBoolForKey(
                ("LEVEL_" + std::to_string(stage) + "_PASSED_" + std::to_string(person)).c_str(), true);
    }
    // The stage whose button centre the arrow's corner sits on, or 0.
    static int arrowOn(TOV_HallScene* map) {
        // Three kinds of result: 0 when there is no arrow, 1 to 6 for the stage it marks, and -1
        // when it stands on no stage button, so a misplaced arrow is not mistaken for a missing
        // one.
        if (!probe(map).getArrow()) return 0;
        for (int stage = 1; stage <= 6; ++stage) {
            // The button's centre is brought from world coordinates into those of the map picture,
            // where the arrow's position is given. The map is stretched to the window, so
            // comparing the two directly would go wrong.
            const Vec2 centre = probe(map).getMapPicture()->convertToNodeSpace(
                worldCentre(probe(map).getStageItem(stage)));
            if (centre.distance(probe(map).getArrow()->getPosition()) < 0.01f) return stage;
        }
        return -1;
    }
};

TEST_F(StageMapTest, PassFlagsOpenTheStagesAndPlaceTheArrow) {
    struct Case {
        std::initializer_list<int> passed;
        int open;
        int arrow;
    };
    // Each row holds the passed stages, the highest open stage and the arrow's stage. Passing just
    // stage 3 opens stages 1 to 4 and puts the arrow on 4, as gaps below do not count. Once 6 or 7
    // is passed, all six are open and no next stage is left to mark.
    const Case cases[] = {
        {{}, 1, 1}, {{1, 2, 3}, 4, 4}, {{3}, 4, 4}, {{1, 2, 3, 4, 5, 6}, 6, 0}, {{7}, 6, 0},
    };
    for (const auto& c : cases) {
        UserDefault::getInstance().reloadFromDisk();
        // Writes all seven flags as false, so that nothing passed in one row carries over into the
        // next.
        for (int stage = 1; stage <= 7; ++stage)
            UserDefault::getInstance().setBoolForKey(("LEVEL_" + std::to_string(stage) + "_PASSED_1").c_str(), false);
        pass(c.passed);
        TOV_HallScene* map = openMap();
        for (int stage = 1; stage <= 6; ++stage)
            EXPECT_EQ(probe(map).getStageItem(stage)->isEnabled(), stage <= c.open) << "stage " << stage;
        EXPECT_EQ(arrowOn(map), c.arrow);
        if (probe(map).getArrow()) {
            EXPECT_EQ(probe(map).getArrow()->getOpacity(), 127);
        }
        // Drops the running map, so that the next row builds a new one from its own flags.
        director()->reset();
    }
}

// No stage is passed in either case, yet for person 1 the arrow would stand on stage 1. Here the
// current person is 2 while the saved index is still 1, which alone takes the arrow away.
TEST_F(StageMapTest, AMotherBeyondTheSavedOneGetsNoArrow) {
    UserDefault::getInstance().setIntegerForKey("CURRENT_PERSON_INDEX", 1);
    GameSharedService::getGameInstance()->setPeopleIndex(2);
    EXPECT_EQ(probe(openMap()).getArrow(), nullptr);
}

TEST_F(StageMapTest, ButtonsStretchWithTheMapAndADisabledOneDoesNothing) {
    TOV_HallScene* map = openMap();
    // Stage 6 sits in the lower-right corner of the window.
    EXPECT_EQ(worldCentre(probe(map).getStageItem(6)), Vec2(540, 100));
    EXPECT_EQ(worldCentre(probe(map).getStageItem(1)), Vec2(100, 860));
    // With no stage passed, stage 6 is closed. The tap must leave the map running and bring up no
    // ad strip, whether the strip was never made or is merely hidden.
    tapNode(probe(map).getStageItem(6));
    EXPECT_EQ(runningLayer<TOV_HallScene>(), map);
    EXPECT_FALSE(probe(map).getAdStrip() && probe(map).getAdStrip()->isVisible());
    // Stage 1 is open even with nothing passed, and its tap replaces the map as running layer with
    // the card for that stage.
    tapNode(probe(map).getStageItem(1));
    auto* card = runningLayer<TOV_SelectLevelTipLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(probe(card).getStage(), 1);
    EXPECT_TRUE(effects().empty());  // stage buttons are silent
}

TEST_F(StageMapTest, BackReturnsToTheStartScreenWithItsOwnSound) {
    TOV_HallScene* map = openMap();
    // A negative horizontal scale mirrors the picture, so the button is drawn facing the other
    // way.
    EXPECT_FLOAT_EQ(probe(map).getBackItem()->getScaleX(), -1);
    tapNode(probe(map).getBackItem());
    EXPECT_NE(runningLayer<TOV_StartScene>(), nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sub_button.wav"}));
}

TEST_F(StageMapTest, AsksForTheBannerOnSetUpAndOnEveryEntry) {
    TOV_HallScene* map = openMap();
    (void)map;
    // The first request comes from set-up and the second from the scene being entered, with the
    // logged event between them. The order is part of the check.
    EXPECT_EQ(java.lines(),
              (std::vector<std::string>{"showAD(false)", "logFlurryEvent(TOV_HallScene)", "showAD(false)"}));
    // Covering the map with an empty scene and uncovering it enters the same map again without a
    // new set-up, so the count rises by one, from two to three.
    director()->pushScene(Scene::create());
    step();
    director()->popScene();
    step();
    EXPECT_EQ(java.count("showAD"), 3);
}
