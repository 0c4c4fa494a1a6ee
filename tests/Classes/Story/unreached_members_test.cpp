// Story members that no screen of the game reaches, called directly: the stage map's doctor
// greeting and its random draw, the display screen's stars and doodle hooks, the home stage's
// gate listener, and the dressing room's own walk-in, its check that every category was used and
// its sparkles.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "DressingRoomFixture.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "StandInMother.h"
#include "Story/TOV_DisplayScene.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_StartScene.h"
#include "StoryFixture.h"
#include "StoryProbes.h"
#include "engine/base/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

// Rounds to the nearest frame at 60 a second. A product that lands a hair under a whole number
// would lose a frame if it were merely cut off. Callers add a frame or two of their own to be past
// the end.
int framesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

// Counts direct children of the given type or a type derived from it, not deeper descendants. A
// null parent counts as having none.
template <class T>
int countOf(Node* parent) {
    int n = 0;
    if (parent)
        for (Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
    return n;
}

// Compares cached textures by address; a null sprite gives false, so the result of a failed cast
// can be passed straight in.
bool shows(const Sprite* sprite, const std::string& picture) {
    return sprite && sprite->getTexture() == TextureCache::getInstance()->addImage(picture);
}

// ---- the stage map's doctor

class MapDoctorTest : public StoryTest {
protected:
    // Adds the doctor's figure, her two mouth pictures, the speech box and three texts to the
    // map's own pictures, all before a test opens the map.
    void SetUp() override {
        StoryTest::SetUp();
        mapPictures();
        picture("zmys.png", 400, 700);
        picture("yisheng1_zuishuo1.png", 40, 20);
        picture("yisheng1_zuishuo2.png", 40, 24);
        picture("ui_dhk.png", 300, 200);
        for (int n = 1; n <= 3; ++n) picture("ui_dhnr" + std::to_string(n) + ".png", 200, 100);
    }
    // Both the saved and the current person are set before the map is shown, because their
    // relation decides which greeting it gives.
    TOV_HallScene* openMap(int savedPerson, int person) {
        UserDefault::getInstance().setIntegerForKey("CURRENT_PERSON_INDEX", savedPerson);
        GameSharedService::getGameInstance()->setPeopleIndex(person);
        show(TOV_HallScene::scene());
        return runningLayer<TOV_HallScene>();
    }
    // The doctor goes at the first touch, once her exit has run.
    static void touchTheDoctorAway() {
        // The tap lands in the middle of the 640 by 960 window; the 30 frames that follow are half
        // a second for her exit.
        tap(Vec2(320, 480));
        step(30);
    }
};

TEST_F(MapDoctorTest, AFirstVisitMeetsTheDoctorOnceAndIsRemembered) {
    TOV_HallScene* map = openMap(1, 1);
    ASSERT_TRUE(map);
    // Called through the probe, since opening the map does not bring the doctor by itself.
    probe(map).initWelcomePeopleSp();
    TOV_WelcomePeopleTalk* doctor = probe(map).getDoctor();
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->getLocalZOrder(), TOV_HallScene::kDoctorZ);
    EXPECT_EQ(doctor->getParent()->getLocalZOrder(), 10) << "the second of the z-10 overlays";
    EXPECT_TRUE(shows(doctor->getText(), "ui_dhnr1.png"));
    EXPECT_TRUE(probe(map).isDoctorShown());
    // While she is up, the map's own touches and the back button are off, so the next touch can
    // only send her away. Both must come back afterwards, or the player would be stuck on the map.
    EXPECT_FALSE(probe(map).isTouchOn());
    EXPECT_FALSE(probe(map).getBackItem()->isEnabled());
    probe(map).initWelcomePeopleSp();
    EXPECT_EQ(probe(map).getDoctor(), doctor) << "no second doctor while she is shown";

    touchTheDoctorAway();
    EXPECT_EQ(runningLayer<TOV_HallScene>(), map) << "the map stays";
    EXPECT_FALSE(probe(map).isDoctorShown());
    // Her going stores the visit, and this stored value is what makes the last call below greet
    // nobody.
    EXPECT_EQ(GameSharedService::getGameInstance()->getlevelIndexCarIn(1), 1);
    EXPECT_TRUE(probe(map).isTouchOn());
    EXPECT_TRUE(probe(map).getBackItem()->isEnabled()) << "the back button works again";
    probe(map).initWelcomePeopleSp();
    EXPECT_EQ(probe(map).getDoctor(), nullptr) << "a remembered visit is not greeted again";
}

// Person 2 is current while 1 is the saved one, so the second text is shown. The touch that left
// the map in place on a first visit here leads on to the start screen.
TEST_F(MapDoctorTest, ANewMotherIsGreetedAndThenSentToTheStartScreen) {
    GameSharedService::getGameInstance()->setLevelIndexCarIn(1, 2);
    TOV_HallScene* map = openMap(1, 2);
    ASSERT_TRUE(map);
    probe(map).initWelcomePeopleSp();
    ASSERT_TRUE(probe(map).getDoctor());
    EXPECT_TRUE(shows(probe(map).getDoctor()->getText(), "ui_dhnr2.png"));
    touchTheDoctorAway();
    EXPECT_NE(runningLayer<TOV_StartScene>(), nullptr);
}

TEST(MapRandomTest, DrawsUntilTheValueLiesInTheRange) {
    struct Case {
        int a, b;
        std::initializer_list<double> draws;
        int result;
        size_t left;
    };
    // A draw is taken modulo the upper bound plus one and repeated while it lies below the lower
    // bound. For 0 to 9, 19 % 10 gives 9; for -3 to 2, 5 % 3 gives 2.
    const Case cases[] = {
        {2, 5, {7, 3, 4}, 3, 1},                                          // 7 % 6 = 1 is too small, 3 is kept
        {4, 4, {9}, 4, 0},       {0, 9, {19}, 9, 0}, {-3, 2, {5}, 2, 0},  // the draw is never negative
        {5, 2, {1}, 5, 1},  // an empty range draws nothing and gives its lower end
    };
    for (const auto& c : cases) {
        // The queue is shared by the whole process, so leftovers from the row before, such as the
        // unused 4 of the first row, must go before new draws are added.
        Random::clearQueue();
        Random::queue(c.draws);
        EXPECT_EQ(TOV_HallSceneProbe::createRandomInt(c.a, c.b), c.result) << c.a << ".." << c.b;
        // The number left over shows how many draws were taken, which the result alone would not
        // tell.
        EXPECT_EQ(Random::queued(), c.left) << c.a << ".." << c.b;
    }
    // The last row leaves a draw unused; clearing it keeps it from feeding a later test.
    Random::clearQueue();
}

// ---- the display screen's stars and doodle hooks

class DisplayHooksTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        picture("ui_gy.png", 30, 30);
        picture("ui_bg_1.jpg", 640, 960);
        // The scene id is set before the scene is built, and stage 1 is the one whose background
        // is the ui_bg_1.jpg supplied above.
        GameSharedService::getGameInstance()->setSceneId(1);
        show(TOV_DisplayScene::scene(nullptr, nullptr, nullptr));
        display = runningLayer<TOV_DisplayScene>();
        ASSERT_TRUE(display);
    }
    // Returns a copy, so the star layer may change while a caller goes through it. The set is
    // ordered by address, which says nothing about the order in which stars were added.
    std::set<Node*> stars() const {
        std::set<Node*> out;
        for (Node* child : display->getStarLayer()->getChildren()) out.insert(child);
        return out;
    }
    TOV_DisplayScene* display = nullptr;
};

TEST_F(DisplayHooksTest, FiveStarsTwinkleForEverEachMakingWayForANewOne) {
    display->showStarAnimation();
    std::vector<RefPtr<Node>> first;  // held, so that a new star cannot take a gone one's place
    for (Node* star : stars()) first.emplace_back(star);
    ASSERT_EQ(first.size(), 5u);
    for (Node* star : stars()) {
        EXPECT_TRUE(shows(dynamic_cast<Sprite*>(star), "ui_gy.png"));
        // A star starts fully transparent and at zero size, so a new one does not pop into view.
        EXPECT_EQ(star->getOpacity(), 0);
        EXPECT_FLOAT_EQ(star->getScale(), 0);
        EXPECT_TRUE(Rect(0, 0, 640, 960).containsPoint(star->getPosition()));
    }
    // The longest life is 1 s in, 0.1 s held and 1 s out.
    step(150);
    // The 150 frames are 2.5 s, more than the 2.1 s of the longest life, so each of the first five
    // has been replaced at least once.
    const std::set<Node*> later = stars();
    EXPECT_EQ(later.size(), 5u);
    for (const RefPtr<Node>& star : first) EXPECT_EQ(star->getParent(), nullptr) << "every first star has gone";

    Node* one = *later.begin();
    // Calls the end-of-life callback by hand for some star. It both removes that star and adds a
    // new one, which is how the count stays at five without a timer.
    display->removeStarCallFunc(one);
    EXPECT_EQ(one->getParent(), nullptr);
    EXPECT_EQ(stars().size(), 5u);
}

TEST_F(DisplayHooksTest, TheBackgroundGoesIntoThePictureAndADrawingTakesThePicturesPlace) {
    Layer* background = display->getBackgroundLayer();
    Node* holder = display->getPictureHolder();
    // The call moves the background layer from the scene into the picture holder and returns the
    // holder, so that the two can be handled as one picture.
    EXPECT_EQ(display->backgroundNode(nullptr), holder);
    EXPECT_EQ(background->getParent(), holder);
    EXPECT_EQ(background->getLocalZOrder(), TOV_DisplayScene::kBackgroundInPictureZ);

    // Without a drawing the holder must stay, as there is nothing to put in its place.
    display->didDoodleFinish(nullptr, nullptr);
    EXPECT_EQ(display->getPictureHolder(), holder) << "no drawing, no change";

    Node* drawing = Node::create();
    Node* cover = Node::create();
    // The drawing becomes the new holder and is centred in the window with its cover. The
    // background sat inside the old holder, so it has to go back to the scene when that holder is
    // replaced.
    display->didDoodleFinish(drawing, cover);
    EXPECT_EQ(display->getPictureHolder(), drawing);
    EXPECT_EQ(background->getParent(), display->getParent()) << "the background is back in the scene";
    EXPECT_EQ(drawing->getParent(), display->getPictureLayer());
    EXPECT_EQ(drawing->getLocalZOrder(), TOV_DisplayScene::kDoodleZ);
    EXPECT_EQ(drawing->getPosition(), Vec2(320, 480));
    EXPECT_EQ(cover->getParent(), display->getPictureLayer());
    EXPECT_EQ(cover->getLocalZOrder(), TOV_DisplayScene::kDoodleCoverZ);
    EXPECT_EQ(cover->getPosition(), Vec2(320, 480));
    // The cover handed over with the drawing is kept and given back here, even when the argument
    // is null.
    EXPECT_EQ(display->coverDoodleNode(nullptr), cover);
}

// ---- the home stage's gate listener

TEST_F(StoryTest, TheHomeStagesUnlockPutsTheUnlockStateBack) {
    // The folder has to be on the search path before the scene is created, so that its files can
    // be found while it is built.
    FileUtils::getInstance().addSearchPath(standin::kFolder);
    TOV_HomeScene* home = TOV_HomeScene::create();
    ASSERT_TRUE(home);
    // The unlock state is a global variable. It is set to won here so that the reset to none is a
    // visible change and not just its starting value.
    miniGameUnlockState = kMiniGameUnlockWon;
    probe(home).unlockStageSucceeded();
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
}

// ---- the dressing room's walk-in, used categories and sparkles

const char* const kSpreadPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>10</integer>
<key>duration</key><real>0.5</real>
<key>particleLifespan</key><real>0.25</real>
<key>emitterType</key><integer>0</integer>
</dict></plist>
)";

class DressingUnreachedTest : public DressingRoomTest {};

TEST_F(DressingUnreachedTest, EveryCategoryMustBePutOnOnceBeforeTheToolsCountAsUsed) {
    TOV_DressingRoomScene* r = openRoom();
    ASSERT_TRUE(r);
    EXPECT_FALSE(probe(r).checkToolUsedFinish());
    for (int c = 0; c < DressingRoom::kCategoryCount; ++c) {
        openCategory(c);
        // Putting on the first item of a category is enough to mark it used. The check has to stay
        // false through each earlier category and turn true at the last one, so forgetting any
        // category would show up here.
        probe(r).setSpriteVisible(probe(r).getItems(c)[0]);
        EXPECT_EQ(probe(r).checkToolUsedFinish(), c == DressingRoom::kCategoryCount - 1) << "category " << c;
    }
}

TEST_F(DressingUnreachedTest, FiveSparklesSpreadFromTheMiddleOverTheClothes) {
    // The effect's file is written before the room opens, so it exists by the time the sparkles
    // are made. It emits for 0.5 s with particles living 0.25 s, so an effect is over well within
    // the 120 frames stepped below.
    std::ofstream(_resources + "jjy_spread.plist") << kSpreadPlist;
    TOV_DressingRoomScene* r = openRoom();
    ASSERT_TRUE(r);
    // Counted first, so that the checks measure what the call adds whatever the layer already
    // holds.
    const int before = countOf<ParticleSystem>(probe(r).getClothesLayer());
    probe(r).afterMoveToolToTarget(nullptr);
    EXPECT_EQ(countOf<ParticleSystem>(probe(r).getClothesLayer()), before + TOV_DressingRoomScene::kSpreadCount);
    for (Node* child : probe(r).getClothesLayer()->getChildren()) {
        if (!dynamic_cast<ParticleSystem*>(child)) continue;
        EXPECT_EQ(child->getLocalZOrder(), TOV_DressingRoomScene::kSparkleZ);
        EXPECT_EQ(child->getPosition(), Vec2(320, 480));
    }
    step(120);
    EXPECT_EQ(countOf<ParticleSystem>(probe(r).getClothesLayer()), before) << "each removes itself when done";
}

TEST_F(DressingUnreachedTest, TheWalkInEndsUnderBlackInACleanRoom) {
    // Half the window's size in both directions, which is why the street is expected at a scale of
    // 2 to fill 640 by 960.
    picture("ui_bg_3.jpg", 320, 480);
    GameSharedService::getGameInstance()->setPeopleIndex(1);
    TOV_DressingRoomScene* r = openRoom();
    ASSERT_TRUE(r);
    // Starts the walk by hand: it puts the street into the spare layer and a walking figure at x
    // 448, which is 0.7 of the width.
    probe(r).InitWalk();
    SkeletonAnimation* walker = probe(r).getFigures();
    ASSERT_TRUE(walker);
    ASSERT_EQ(probe(r).getSpareLayer()->getChildrenCount(), 1u);
    Node* street = probe(r).getSpareLayer()->getChildren().at(0);
    EXPECT_EQ(street->getLocalZOrder(), TOV_DressingRoomScene::kWalkBackgroundZ);
    EXPECT_FLOAT_EQ(street->getScaleX(), 2);
    EXPECT_FLOAT_EQ(street->getScaleY(), 2);
    EXPECT_EQ(walker->getPosition(), Vec2(0.7f * 640, 230));
    ASSERT_TRUE(walker->getSkeleton().skin());
    EXPECT_EQ(walker->getSkeleton().skin()->name(), "1");
    ASSERT_TRUE(walker->getCurrent(0));
    EXPECT_EQ(walker->getCurrent(0)->animationName(), "photo_2_walk");
    EXPECT_TRUE(walker->getCurrent(0)->loop);
    // The walk to the middle takes 1.8 s, or 108 frames; the extra frame makes sure the movement
    // has ended.
    step(framesFor(1.8) + 1);
    EXPECT_NEAR(walker->getPositionX(), 320, 0.01f);

    probe(r).WalkEnd();
    ASSERT_EQ(countOf<LayerColor>(probe(r).getFlashLayer()), 1);
    // The black layer is opaque from the start, so the change of figures beneath it is never seen.
    EXPECT_EQ(probe(r).getFlashLayer()->getChildren().at(0)->getOpacity(), 255);
    // After 0.1 s the swap has been made: the street is gone and new figures stand in the room.
    step(framesFor(0.1) + 1);
    EXPECT_EQ(probe(r).getSpareLayer()->getChildrenCount(), 0u) << "the street has made way";
    EXPECT_NE(probe(r).getFigures(), walker);
    ASSERT_TRUE(probe(r).getFigures());
    EXPECT_EQ(probe(r).getFigures()->getCurrent(0)->animationName(), "photo_3_hz_0");
    // The room is set up a second time here, so these two counts make sure the old figures and
    // category buttons were removed and not just covered.
    EXPECT_EQ(probe(r).getFigureNode()->getParent()->getChildrenCount(), 1u) << "one set of figures";
    EXPECT_EQ(countOf<Menu>(probe(r).getCategoryMenu()->getParent()), 1) << "one set of category buttons";
    // Another 0.3 s, with two frames to spare, lets the black layer go and remove itself, leaving
    // the room visible again.
    step(framesFor(0.3) + 2);
    EXPECT_EQ(probe(r).getFlashLayer()->getChildrenCount(), 0u);
}

}  // namespace
