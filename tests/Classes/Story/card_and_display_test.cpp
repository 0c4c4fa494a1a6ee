/*
 * Plays two screens around a stage: the card that introduces it and the display screen that shows
 * its result. The card tests put a counting factory in place of a real stage, tap the buttons and
 * step frame by frame to the moment a timer is due. The display tests hand a stage's content over
 * as a finished stage does, then look at where the nodes went, at the pixels of the saved
 * screenshot and at the recorded Java calls. Time is counted in frames of 1/60 s, and frames spent
 * inside the helpers count too. The scene id has to be set before the display scene is built, and
 * the factory slot is restored after each card test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXAddShortcut.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/JXzantoSprite.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "StoryFixture.h"
#include "StoryProbes.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

// Counts how often the named sound was started since the audio log was last emptied. The name must
// equal the logged one exactly.
int effectCount(const std::string& file) {
    int n = 0;
    // Both comparisons bind tighter than the addition, so each event adds 1 when its kind and its
    // file match, and 0 otherwise.
    for (const auto& e : AudioEngine::getInstance().events())
        n += e.kind == AudioEngine::EventKind::PlayEffect && e.file == file;
    return n;
}

// A stage scene as the card opens it; the card only needs a factory.
struct StageScenes {
    // Static, so it outlives a single test; SetUp sets it back to 0 before the card is opened.
    static int made;
    static Scene* make() {
        ++made;
        return Scene::create();
    }
};
int StageScenes::made = 0;

// Reads four neighbouring bytes as red, green, blue and alpha. Rows count from the top, so a
// caller turns a scene height y into 960 - y.
Color4B pixel(const Image& image, int x, int y) {
    const uint8_t* p = image.pixelAt(x, y);
    return Color4B(p[0], p[1], p[2], p[3]);
}

// A short burst: half a second of emission, particles living a quarter of a second.
const char* const kBurstPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>10</integer>
<key>duration</key><real>0.5</real>
<key>particleLifespan</key><real>0.25</real>
<key>emitterType</key><integer>0</integer>
<key>speed</key><real>10</real>
<key>startParticleSize</key><real>4</real>
<key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>1</real>
</dict></plist>
)";

}  // namespace

// Swaps the scene factory of stage 6 for the counting one while a test runs. Tests that press
// start and expect a scene therefore open card 6.
class IntroCardTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        StageScenes::made = 0;
        // The old factory must be read before the next line overwrites it, or TearDown would have
        // nothing to put back.
        saved = StoryStageScenes::getFactory(6);
        StoryStageScenes::setFactory(6, &StageScenes::make);
    }
    void TearDown() override {
        // The registry is shared by all tests in the process; without this a later test would open
        // the empty counting scene as stage 6.
        StoryStageScenes::setFactory(6, saved);
        StoryTest::TearDown();
    }
    // Runs the card's scene and one frame of it, so timers started with the card are already one
    // frame old when this returns.
    TOV_SelectLevelTipLayer* openCard(int stage) {
        show(TOV_SelectLevelTipLayer::scene(stage));
        return runningLayer<TOV_SelectLevelTipLayer>();
    }
    StoryStageScenes::Factory saved = nullptr;
};

TEST_F(IntroCardTest, ShowsTheStagesPictureAndNameBetweenTheButtons) {
    picture("ui_smtr_1.png", 600, 300);
    // The size matters for the last check: a button of 120 by 100 in the top right corner of a 640
    // by 960 screen has its centre at 640 - 60 = 580 and 960 - 50 = 910.
    picture("ui_tsjm_button_3.png", 120, 100);
    TOV_SelectLevelTipLayer* card = openCard(4);
    TextureCache* cache = TextureCache::getInstance();
    // The picture's number is not the stage's number: stage 4 goes with picture 5 but with name
    // plate 4.
    EXPECT_EQ(probe(card).getStagePicture()->getTexture(), cache->addImage("ui_smt_5.png"));
    EXPECT_EQ(probe(card).getStageName()->getTexture(), cache->addImage("ui_smwz_4.png"));
    EXPECT_EQ(probe(card).getStagePicture()->getPosition(), Vec2(320, 290));
    EXPECT_EQ(probe(card).getStageName()->getPosition(), Vec2(320, 910));
    EXPECT_EQ(probe(card).getStartItem()->getPosition(), Vec2(580, 910));
}

TEST_F(IntroCardTest, StartOpensTheStageOnce0point6SecondsLater) {
    TOV_SelectLevelTipLayer* card = openCard(6);
    tapNode(probe(card).getStartItem());
    EXPECT_FALSE(probe(card).getStartItem()->isEnabled());
    tapNode(probe(card).getStartItem());  // the second tap is ignored, silently
    EXPECT_EQ(effectCount("sub_button.mp3"), 1);
    // 33 frames and the second tap's two are 35, just under 0.6 s; the single frame after this
    // brings the count to 36 and opens the stage.
    step(33);  // 0.6 s after the press, counting the second tap's two frames
    EXPECT_EQ(StageScenes::made, 0);
    step(1);
    EXPECT_EQ(StageScenes::made, 1);
    // The counting factory returns a scene without layers, so finding no card proves that the new
    // scene has taken over.
    EXPECT_EQ(runningLayer<TOV_SelectLevelTipLayer>(), nullptr);
    step(60);
    EXPECT_EQ(StageScenes::made, 1);
}

TEST_F(IntroCardTest, BackDuringTheWaitCancelsTheStageAndThePreload) {
    TOV_SelectLevelTipLayer* card = openCard(6);
    tapNode(probe(card).getStartItem());
    tapNode(probe(card).getBackItem());
    EXPECT_NE(runningLayer<TOV_HallScene>(), nullptr);
    // 90 frames are 1.5 s, well past the 0.6 s at which both the stage and the preload would have
    // come.
    step(90);
    EXPECT_EQ(StageScenes::made, 0);
    EXPECT_EQ(java.count("loadChartBoost"), 0);
    // One press of start and one of back, each with its sound.
    EXPECT_EQ(effectCount("sub_button.mp3"), 2);
}

TEST_F(IntroCardTest, PreloadsChartBoostOnceAfter0point6Seconds) {
    openCard(2);
    // With the frame run by openCard this makes 35, one short of 0.6 s. The next two reach 37, so
    // the call has to fall at about frame 36.
    step(34);
    EXPECT_EQ(java.count("loadChartBoost"), 0);
    step(2);
    EXPECT_EQ(java.count("loadChartBoost"), 1);
    step(60);
    EXPECT_EQ(java.count("loadChartBoost"), 1);
}

TEST_F(IntroCardTest, AStageWithNoSceneIsAWiringFaultThatStopsTheGameWithItsName) {
    TOV_SelectLevelTipLayer* card = openCard(3);
    // In a child process: the slot stays filled here.
    EXPECT_DEATH(
        {
            StoryStageScenes::setFactory(3, nullptr);
            tapNode(probe(card).getStartItem());
            step(40);
        },
        "stage 3 has no scene registered");
    // Asks the registry directly, without a card; the message must carry the number that was asked
    // for.
    EXPECT_DEATH(StoryStageScenes::make(7), "stage 7 has no scene registered");
}

// Helpers that bring a test to the display screen with the content of a made-up stage.
class DisplayTest : public StoryTest {
protected:
    // A stage's content: a layer holding a red block at (100, 200).
    Layer* stageContent(Scene* stage) {
        // The block is placed by its centre, so it covers 80 to 120 across and 180 to 220 up, and
        // the pixel at (100, 200) lies well inside it.
        picture("block.png", 40, 40, Color4B(255, 0, 0, 255));
        Layer* content = Layer::create();
        Sprite* block = Sprite::create("block.png");
        block->setPosition(Vec2(100, 200));
        content->addChild(block);
        stage->addChild(content);
        return content;
    }
    // Leaves the running scene for the display screen of the given stage. Both content and extra
    // may be null, as the background test shows.
    TOV_DisplayScene* finish(int sceneId, Node* content, Node* extra = nullptr) {
        // Set before the scene is made, because the display screen picks its background by this
        // id.
        GameSharedService::getGameInstance()->setSceneId(sceneId);
        director()->replaceScene(TOV_DisplayScene::scene(content, nullptr, extra));
        step();
        return runningLayer<TOV_DisplayScene>();
    }
    // Shows a stage first, so that the content is taken over from a running scene, as in play.
    TOV_DisplayScene* finishStage(int sceneId) {
        Scene* stage = show(Scene::create());
        return finish(sceneId, stageContent(stage));
    }
};

TEST_F(DisplayTest, BackgroundFollowsTheFinishedStage) {
    struct Case {
        int id;
        const char* picture;
    };
    // Ids 0 and 9 belong to no stage with a picture of its own and get the common background.
    const Case cases[] = {{1, "ui_bg_1.jpg"}, {5, "ui_bg_2.jpg"}, {6, "hs_bg_2.jpg"}, {0, "BJ000.jpg"}, {9, "BJ000.jpg"}};
    for (const auto& c : cases) {
        TOV_DisplayScene* display = finish(c.id, nullptr);
        auto* bg = dynamic_cast<JXBgLayer*>(display->getBackgroundLayer());
        ASSERT_NE(bg, nullptr) << c.id;
        EXPECT_EQ(bg->getBackgroundTexture(), TextureCache::getInstance()->addImage(c.picture)) << c.id;
        // Every round starts from a reset director, not from the display screen of the round
        // before.
        director()->reset();
    }
    // Stage 4 has a background layer too, but an empty one that is no JXBgLayer, so code that uses
    // the layer must not assume the type.
    TOV_DisplayScene* ambulance = finish(4, nullptr);
    EXPECT_EQ(dynamic_cast<JXBgLayer*>(ambulance->getBackgroundLayer()), nullptr);
    EXPECT_EQ(ambulance->getBackgroundLayer()->getChildrenCount(), 0u);
}

TEST_F(DisplayTest, ContentKeepsItsPlaceAndItsSkeletonsStopListening) {
    Scene* stage = show(Scene::create());
    Layer* content = stageContent(stage);
    // The test's resource root is a fresh folder; the skeleton comes from the source tree and
    // needs this extra search path.
    FileUtils::getInstance().addSearchPath(std::string(GAME_SOURCE_DIR) + "/resources/standin");
    SkeletonAnimation* mama = SkeletonAnimation::createWithFile("SkeletalAnimation/mama/mama.json",
                                                                "SkeletalAnimation/mama/mama.atlas", 0.85f);
    ASSERT_NE(mama, nullptr);
    content->addChild(mama);
    int stageCalls = 0;
    // The listener stands for one that a stage leaves on its skeleton. It captures a local by
    // reference, so it may only be called while this test runs.
    mama->setCompleteListener([&stageCalls](int, int) { ++stageCalls; });
    // Looped, so a listener still attached would be called at the end of every round.
    mama->setAnimation(0, "home_0_normal", true);
    Node* twins = Node::create();
    twins->setPosition(Vec2(30, 40));
    stage->addChild(twins);

    TOV_DisplayScene* display = finish(5, content, twins);
    EXPECT_EQ(content->getParent(), display->getPictureHolder());
    EXPECT_EQ(content->getLocalZOrder(), 1);
    EXPECT_EQ(twins->getParent(), display->getPictureHolder());
    EXPECT_EQ(twins->getLocalZOrder(), 5);
    // (20, 20) is the centre of the 40 by 40 block in its own coordinates; it must still be at
    // (100, 200) on the screen after the change of parent.
    EXPECT_EQ(content->getChildren().at(0)->convertToWorldSpace(Vec2(20, 20)), Vec2(100, 200));
    EXPECT_EQ(twins->getParent()->convertToWorldSpace(twins->getPosition()), Vec2(30, 40));
    // Ten seconds are played by hand to give the looping animation time to complete; the count
    // stays 0 only if the display screen detached the listener.
    mama->advance(10);
    EXPECT_EQ(stageCalls, 0);
}

TEST_F(DisplayTest, ShareSavesTheBackgroundAndPictureOnlyAndOpensTheSheet) {
    picture("ui_bg_1.jpg", 640, 960, Color4B(0, 0, 255, 255));
    // Red block, blue background and green button: the colour of a pixel tells which of them was
    // drawn there.
    picture("common/ui_share_1.png", 100, 100, Color4B(0, 255, 0, 255));
    TOV_DisplayScene* display = finishStage(1);
    display->facebookClickCallBack(display->getShareItem());
    EXPECT_FALSE(display->getShareItem()->isEnabled());  // until the picture is written
    step(2);
    const std::string path = writable() + "screen.png";
    ASSERT_TRUE(std::filesystem::exists(path));
    Image shot;
    ASSERT_TRUE(shot.initWithFile(path));
    EXPECT_EQ(shot.getWidth(), 640);
    // y counts from the top row: the block at (100, 200), the share button's corner at (80, 880).
    EXPECT_EQ(pixel(shot, 100, 960 - 200), Color4B(255, 0, 0, 255));
    // Blue here means the background was drawn without the green share button.
    EXPECT_EQ(pixel(shot, 80, 960 - 880), Color4B(0, 0, 255, 255));
    EXPECT_EQ(java.count("showNativeShareUI"), 1);
    const auto lines = java.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "showNativeShareUI(," + path + ")"), lines.end());
    EXPECT_FALSE(display->getShareItem()->isEnabled()) << "while the sheet is up";
}

TEST_F(DisplayTest, BadgeAndShortcutStandBesideShareAndStayOutOfThePicture) {
    shellWidgets();
    picture("ui_bg_1.jpg", 640, 960, Color4B(0, 0, 255, 255));
    picture("zanto/ui_start.png", kBadgeSize.width, kBadgeSize.height, Color4B(0, 255, 0, 255));
    picture("shortcut/add_2_screen.png", kShortcutSize.width, kShortcutSize.height, Color4B(0, 255, 0, 255));
    TOV_DisplayScene* display = finishStage(1);
    EXPECT_EQ(display->getPortalBadge()->getPosition(), Vec2(560, 880));
    EXPECT_EQ(display->getShortcutButton()->getPosition(), Vec2(560, 740));
    EXPECT_EQ(display->getPortalBadge()->getParent(), display->getButtonLayer());
    EXPECT_EQ(display->getShortcutButton()->getParent(), display->getButtonLayer());

    // The badge has to be fully grown before the shot. If it were still hidden, the blue pixels
    // below would prove nothing, hence the check on the next line.
    step(kWidgetsInFrames);
    ASSERT_TRUE(display->getPortalBadge()->getStartButton()->isVisible());
    display->facebookClickCallBack(display->getShareItem());
    step(2);
    Image shot;
    ASSERT_TRUE(shot.initWithFile(writable() + "screen.png"));
    EXPECT_EQ(pixel(shot, 560, 960 - 880), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixel(shot, 560, 960 - 740), Color4B(0, 0, 255, 255));

    // Emptied before each tap, so the whole list can be compared and an extra call would fail the
    // test too.
    java.clear();
    tapNode(display->getPortalBadge()->getStartButton());
    EXPECT_EQ(java.lines(), std::vector<std::string>{"openzantoUrl()"});
    java.clear();
    tapNode(display->getShortcutButton()->getButton());
    EXPECT_EQ(java.lines(), std::vector<std::string>{"logFlurryEvent(DisplayzantoInterstitial)"});
    step();
    EXPECT_TRUE(JXAddShortcut::getInstance()->isDialogUp());
    // The dialog is held by a shared instance, so it is closed here and not left up for the next
    // test.
    JXAddShortcut::getInstance()->onRemoveDialog();
}

TEST_F(DisplayTest, AFailedScreenshotSharesNothingAndGivesTheButtonBack) {
    // A folder that is not empty stands where the picture should go, so the file cannot be
    // written.
    std::filesystem::create_directories(writable() + "screen.png/inside");
    TOV_DisplayScene* display = finishStage(1);
    // Cleared so that the message found below comes from this tap.
    Log::clear();
    tapNode(display->getShareItem());
    step(2);
    EXPECT_EQ(java.count("showNativeShareUI"), 0);
    EXPECT_TRUE(Log::contains("could not be saved"));
    EXPECT_TRUE(display->getShareItem()->isEnabled());
}

TEST_F(DisplayTest, ASecondTapOnShareWhileTheSheetIsUpOpensNoSecondSheet) {
    TOV_DisplayScene* display = finishStage(1);
    tapNode(display->getShareItem());
    step(3);
    tapNode(display->getShareItem());
    step(3);
    EXPECT_EQ(java.count("showNativeShareUI"), 1);
    // Stands for the return from the share sheet. Until it is posted the button stays disabled,
    // which is why the second tap above leaves the count at 1.
    NotificationCenter::getInstance()->postNotification("NOTIFICATION_SHAREBUTTON_ENABLE");
    tapNode(display->getShareItem());
    step(3);
    EXPECT_EQ(java.count("showNativeShareUI"), 2) << "back from the sheet, share works again";
}

TEST_F(DisplayTest, ShareButtonComesBackWithTheForegroundNotification) {
    TOV_DisplayScene* display = finishStage(2);
    // Disabled by hand, so the notification is tested apart from the screenshot.
    display->getShareItem()->setEnabled(false);
    NotificationCenter::getInstance()->postNotification("NOTIFICATION_SHAREBUTTON_ENABLE");
    EXPECT_TRUE(display->getShareItem()->isEnabled());
}

TEST_F(DisplayTest, DoneReturnsToTheMapOnceAndHidesTheStickee) {
    GameSharedService::getGameInstance()->getStageScratch().step = 3;
    TOV_DisplayScene* display = finishStage(3);
    // Two quick taps land in the same frame, before the scene changes.
    const Vec2 done = worldCentre(display->getDoneItem());
    // The second finger goes down and up after the first has lifted but before the next frame, so
    // both taps reach the button while the old scene still runs.
    touch(1, done, TouchPhase::Began);
    step();
    touch(1, done, TouchPhase::Ended);
    touch(2, done, TouchPhase::Began);
    touch(2, done, TouchPhase::Ended);
    step();
    EXPECT_NE(runningLayer<TOV_HallScene>(), nullptr);
    EXPECT_EQ(effectCount("main_button.mp3"), 1);
    // The scratch step was set to 3 at the start; leaving through done must clear it for the next
    // stage.
    EXPECT_EQ(GameSharedService::getGameInstance()->getStageScratch().step, 0);
    EXPECT_EQ(java.count("logFlurryEvent"), 1);  // one stage map was built
    const auto lines = java.lines();
    // The strip is shown once and hidden once; a done handled twice would hide it twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "showMCAdStickee(true,2)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "showMCAdStickee(false,2)"), 1);
}

TEST_F(DisplayTest, InterstitialAt1point2SecondsAndTheBurstAt1Second) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the screen reads it.
    std::ofstream(_resources + "pop.plist") << kBurstPlist;
    TOV_DisplayScene* display = finishStage(1);
    // With the frame run by finish() this is frame 59, one before 1 s. Two more make 61 and the
    // burst is there; twelve more make 73, just past the 72 frames of 1.2 s.
    step(58);
    EXPECT_EQ(display->getPictureLayer()->getChildrenCount(), 1u);
    step(2);
    ASSERT_EQ(display->getPictureLayer()->getChildrenCount(), 2u);
    Node* burst = display->getPictureLayer()->getChildren().at(1);
    EXPECT_EQ(burst->getPosition(), Vec2(320, 384));
    EXPECT_EQ(burst->getLocalZOrder(), 10);
    EXPECT_EQ(java.count("showADInterstritial"), 0);
    step(12);
    EXPECT_EQ(java.count("showADInterstritial"), 1);
    // The burst lives for 0.5 s of emission and 0.25 s for its last particles, 45 frames in all,
    // so it is long gone by now.
    step(60);
    EXPECT_EQ(display->getPictureLayer()->getChildrenCount(), 1u);  // the burst took itself away
}
