// The street accident: the frozen mother, the walk and the fall, the tissue's two wipes, the
// locked phone, the call, the ambulance's drive and the scrolling road, the Done button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AppFrame/GameSharedService.h"
#include "Classes/Stages/StreetFixture.h"
#include "Classes/Stages/TOV_DialNumberLayerProbe.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "StageKit/StagePopUpKit.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/TOV_DialNumberLayer.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace {

// Looks only at direct children and returns the first that is a T or derives from it. A null
// parent gives null as well, so a test can use the result both to fetch a layer and to check that
// none is there.
template <class T>
T* childOf(Node* parent) {
    if (!parent) return nullptr;
    for (Node* child : parent->getChildren())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

class StreetAccidentTest : public StreetTest {};

TEST_F(StreetAccidentTest, TheLayersStackInTheirOrderAndTheDoneButtonWaitsHidden) {
    openGate();
    Probe s = openStage();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getLocalZOrder(), 4);
    EXPECT_EQ(s->getContentLayer()->getLocalZOrder(), 2);
    EXPECT_EQ(s->getTrayLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(s->getDoneLayer()->getLocalZOrder(), 5);
    EXPECT_EQ(s->getTopLayer()->getLocalZOrder(), 6);
    EXPECT_EQ(s->getPopUpLayer()->getLocalZOrder(), 7);
    EXPECT_EQ(s->getContentLayer()->getChildByTag(Stage::kStreetTag), s->getStreet());
    EXPECT_FALSE(s->getDoneItem()->isVisible());
    // The count stays at -1 until the tray is built, which sets it to 0, so it also tells whether
    // wiping can begin.
    EXPECT_EQ(s->getWipeCount(), -1);
    EXPECT_EQ(childOf<TOV_GoToMiniGameTipLayer>(s->getPopUpLayer()), nullptr);
    EXPECT_EQ(java.count("showInmobi"), 2) << "set-up and enter each ask for the advertisement";
    // The mother faces right, mirrored, below the marker.
    SkeletonAnimation* mother = s->getMother();
    ASSERT_TRUE(mother);
    EXPECT_FLOAT_EQ(mother->getScaleX(), -0.9f);
    // The marker's position is in its own parent's space and the mother's is in the holder's.
    // Going through world space brings both into one system; comparing the raw positions would mix
    // two origins.
    const Vec2 marker = s->getHolder()->convertToNodeSpace(
        s->getFirstMarker()->getParent()->convertToWorldSpace(s->getFirstMarker()->getPosition()));
    EXPECT_FLOAT_EQ(mother->getPositionY(), marker.y - 200);
    // 640 * 0.3 is 192, so anything from 187 to 197 passes. The tolerance is there because the
    // open gate has already let her move for a frame.
    EXPECT_NEAR(mother->getPositionX(), 640 * 0.3f, 5) << "one frame into her walk";
}

TEST_F(StreetAccidentTest, OpenGateTheWalkStartsAtOnceAndZouLuTakesOverWhileSheMoves) {
    openGate();
    Probe s = openStage();
    SkeletonAnimation* mother = s->getMother();
    EXPECT_STREQ(playing(mother, 0), "SG_0_walk");
    EXPECT_FLOAT_EQ(s->getWalkEntry()->timeScale, 1) << "the walk plays as she moves";
    const float startX = mother->getPositionX();
    step(framesFor(Stage::kZouLuDelay) + 1);
    EXPECT_STREQ(playing(mother, 0), "YF_zoulu");
    EXPECT_GT(mother->getPositionX(), startX);
    EXPECT_NE(mother->getNumberOfRunningActions(), 0) << "still on her way";

    // The text is wrapped in std::string because comparing a C string with == would compare
    // addresses. The assertion ends the test if the fall never begins, since all that follows
    // depends on it.
    ASSERT_TRUE(waitFor([&] { return std::string(playing(mother, 0)) == "SG_1_shuaidao_1"; }));
    const Vec2 marker = s->getHolder()->convertToNodeSpace(
        s->getFirstMarker()->getParent()->convertToWorldSpace(s->getFirstMarker()->getPosition()));
    EXPECT_NEAR(mother->getPositionX(), marker.x, 0.01f);
    ASSERT_TRUE(waitFor([&] { return trayUp(); }));
    // The one-shot fall plays on track 0 and the pose that follows loops on track 1. The wipes and
    // the call use the same split, so later checks ask track 1 for the waiting pose.
    EXPECT_STREQ(playing(mother, 1), "SG_1_shuaidao_2");
    EXPECT_TRUE(mother->getCurrent(1)->loop);

    // The tray: the tissue waits unseen in the pulsing box, the phone grey and locked.
    KLTouchableSprite* tissue = s->getTool(Stage::kTissueIndex);
    KLTouchableSprite* phone = s->getTool(Stage::kPhoneIndex);
    EXPECT_EQ(tissue->getTag(), Stage::kTissueTag);
    EXPECT_EQ(phone->getTag(), Stage::kPhoneTag);
    // At rest the tissue is hidden by opacity alone and stays visible as a node, so a finger on
    // the box can still pick it up. During a wipe it is hidden with the visible flag instead.
    EXPECT_EQ(tissue->getOpacity(), 0);
    EXPECT_TRUE(tissue->isTouchEnabled());
    EXPECT_FALSE(phone->isTouchEnabled());
    EXPECT_EQ(phone->getColor(), Color3B(50, 50, 50));
    EXPECT_NE(s->getTissueBox()->getNumberOfRunningActions(), 0);
    EXPECT_EQ(s->getWipeCount(), 0);
    // The tissue's place is derived from the box: the point (104, 90) in the box goes to world
    // space and then into the tray layer, the space in which the tissue's position is given.
    EXPECT_EQ(tissue->getPosition(),
              s->getTrayLayer()->convertToNodeSpace(s->getTissueBox()->convertToWorldSpace(Vec2(104, 90))));
}

TEST_F(StreetAccidentTest, ClosedGateSheOnlyPlaysZouLuOnceAndWalksAfterTheDoctor) {
    Probe s = openStage();
    TOV_GoToMiniGameTipLayerProbe gate = childOf<TOV_GoToMiniGameTipLayer>(s->getPopUpLayer());
    ASSERT_TRUE(gate) << "the gate stands on the pop-up layer";
    EXPECT_EQ(gate->getStage(), 3);
    SkeletonAnimation* mother = s->getMother();
    const Vec2 standing = mother->getPosition();
    step(framesFor(Stage::kZouLuDelay) + 1);
    EXPECT_STREQ(playing(mother, 0), "YF_zoulu");
    step(framesFor(4));
    EXPECT_EQ(mother->getPosition(), standing) << "no walk beneath the gate";
    EXPECT_STREQ(playing(mother, 0), "") << "the one-shot played out and nothing follows";

    // The won state has to be set before the call, which resets it to none and puts the doctor on
    // the pop-up layer. Closing the doctor's talk is what finally sends her walking.
    miniGameUnlockState = kMiniGameUnlockWon;
    s->unlockStageSucceeded();
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    TOV_WelcomePeopleTalk* doctor = childOf<TOV_WelcomePeopleTalk>(s->getPopUpLayer());
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->getLocalZOrder(), StagePopUpKit::kPopUpZ);

    s->closeLevelTipAlert();
    EXPECT_FLOAT_EQ(s->getWalkEntry()->timeScale, 0) << "the walk was replaced long ago and stays as it was";
    // Waits out the whole walk plus a frame, because the fall begins only when she has arrived.
    step(framesFor(Stage::kWalkSeconds) + 1);
    EXPECT_STREQ(playing(mother, 0), "SG_1_shuaidao_1");
    EXPECT_GT(mother->getPositionX(), standing.x);
}

TEST_F(StreetAccidentTest, AMissedTissueGlidesHomeUnseenAndCanBeTakenAgain) {
    openGate();
    openStage();
    ASSERT_TRUE(waitFor([&] { return trayUp(); }));
    Probe s = stage();
    KLTouchableSprite* tissue = s->getTool(Stage::kTissueIndex);
    const Vec2 home = s->getHome(Stage::kTissueIndex);
    // Dropping the tissue 150 above its own centre misses the mark. It then shows at full opacity
    // while it glides back, and touch stays off until it lands.
    dragTool(tissue, [&] { return worldCentre(tissue) + Vec2(0, 150); });
    EXPECT_FALSE(s->getArrow()->isVisible());
    EXPECT_FALSE(tissue->isTouchEnabled()) << "on its way home";
    EXPECT_EQ(tissue->getOpacity(), 255);
    step(framesFor(Stage::kToolHomeSeconds) + 1);
    EXPECT_EQ(tissue->getPosition(), home);
    EXPECT_EQ(tissue->getOpacity(), 0);
    EXPECT_TRUE(tissue->isTouchEnabled());
    EXPECT_FALSE(s->isBusy());
    // The first pick-up ends the pulse for good. The scale is checked too, because stopping a
    // pulse halfway would leave the box slightly too large or too small.
    EXPECT_EQ(s->getTissueBox()->getNumberOfRunningActions(), 0) << "the box no longer pulses";
    EXPECT_FLOAT_EQ(s->getTissueBox()->getScale(), 1);
    EXPECT_EQ(s->getWipeCount(), 0);

    // A second try from the same place starts the first wipe's animation, which shows that the
    // miss cost nothing.
    dragOntoMark(tissue);
    EXPECT_STREQ(playing(s->getMother(), 0), "SG_2_hanshui_1");
}

TEST_F(StreetAccidentTest, TheMarkFollowsTheHairOfTheWipeThatIsDueAndThePhone) {
    openGate();
    openStage();
    ASSERT_TRUE(waitFor([&] { return trayUp(); }));
    Probe s = stage();
    SkeletonAnimation* mother = s->getMother();
    // The offset is added in the mother's own space before converting, so her mirroring applies to
    // it. With a horizontal scale of -0.9, an offset of -20 lands 18 to the right of the bone;
    // added after the conversion it would go left.
    auto expectMarkAt = [&](const char* bone, Vec2 offset) {
        skeleton::Bone* b = mother->findBone(bone);
        // A fatal assertion inside a lambda leaves only the lambda. It keeps a missing bone from
        // being dereferenced, while the test itself goes on.
        ASSERT_TRUE(b) << bone;
        const Vec2 expected = s->getHolder()->convertToNodeSpace(
            mother->convertToWorldSpace(Vec2(b->worldX, b->worldY) + offset));
        EXPECT_NEAR(s->getArrow()->getPositionX(), expected.x, 0.01f) << bone;
        EXPECT_NEAR(s->getArrow()->getPositionY(), expected.y, 0.01f) << bone;
        EXPECT_TRUE(s->getArrow()->isVisible());
        EXPECT_FLOAT_EQ(s->getArrow()->getRotation(), 0);
    };
    KLTouchableSprite* tissue = s->getTool(Stage::kTissueIndex);
    KLTouchableSprite* phone = s->getTool(Stage::kPhoneIndex);

    // Calling the handler directly shows the mark without a finger on the screen, so its place can
    // be read before the real drag.
    s->didStartMovingSprite(tissue);
    expectMarkAt("rw2_toufa_2", Vec2(-20, 0));
    dragOntoMark(tissue);
    EXPECT_TRUE(s->isBusy());
    EXPECT_FALSE(tissue->isVisible());
    // The wipe is counted as it starts, not when it ends, so the count is already 1 while the
    // stage is busy.
    EXPECT_EQ(s->getWipeCount(), 1);
    EXPECT_STREQ(playing(mother, 1), "") << "all tracks were cleared for the wipe";

    // While busy a drag start is not reacted to.
    s->didStartMovingSprite(phone);
    EXPECT_FALSE(s->getArrow()->isVisible());

    ASSERT_TRUE(waitFor([&] { return std::string(playing(mother, 1)) == "SG_2_hanshui_2"; }));
    EXPECT_TRUE(tissue->isVisible());
    EXPECT_EQ(tissue->getOpacity(), 0);
    EXPECT_TRUE(tissue->isTouchEnabled()) << "ready at once for the second wipe";
    EXPECT_EQ(tissue->getPosition(), s->getHome(Stage::kTissueIndex));
    s->didStartMovingSprite(tissue);
    expectMarkAt("rw1_toufa_2", Vec2(-50, 30));
    // The phone is still locked here, but the lock only stops touches, and this call goes straight
    // to the handler. Its mark uses the same bone as the first wipe, 20 higher.
    s->didStartMovingSprite(phone);
    expectMarkAt("rw2_toufa_2", Vec2(-20, 20));
}

TEST_F(StreetAccidentTest, ThePhoneIsLockedUntilTheSecondWipeHasEnded) {
    openGate();
    openStage();
    ASSERT_TRUE(waitFor([&] { return trayUp(); }));
    Probe s = stage();
    KLTouchableSprite* phone = s->getTool(Stage::kPhoneIndex);
    KLTouchableSprite* tissue = s->getTool(Stage::kTissueIndex);
    const Vec2 phoneHome = phone->getPosition();
    dragTool(phone, [&] { return worldCentre(phone) + Vec2(0, 200); });
    EXPECT_EQ(phone->getPosition(), phoneHome) << "a grey phone cannot be dragged";

    dragOntoMark(tissue);
    // Both conditions are awaited because a drag made while the stage is busy gets no reaction,
    // even if the tissue can be touched.
    ASSERT_TRUE(waitFor([&] { return tissue->isTouchEnabled() && !s->isBusy(); }));
    dragOntoMark(tissue);
    EXPECT_STREQ(playing(s->getMother(), 0), "SG_2_hanshui_3");
    EXPECT_FALSE(phone->isTouchEnabled()) << "still locked during the second wipe";
    // One wipe is not enough to finish the tissue. It counts as done when the second has played
    // out, and that same moment unlocks the phone and gives it back its colour.
    ASSERT_TRUE(waitFor([&] { return s->isToolDone(Stage::kTissueIndex); }));
    EXPECT_STREQ(playing(s->getMother(), 1), "SG_2_hanshui_4");
    EXPECT_FALSE(tissue->isTouchEnabled());
    EXPECT_TRUE(phone->isTouchEnabled());
    EXPECT_EQ(phone->getColor(), Color3B::WHITE);
    EXPECT_NE(phone->getNumberOfRunningActions(), 0) << "the phone pulses now";
    EXPECT_FALSE(s->getDoneItem()->isVisible());
}

TEST_F(StreetAccidentTest, TheCallBringsTheAmbulanceOnItsTimetableAndTheDoneButtonOnlyAfterIt) {
    openGate();
    openStage();
    wipeTwice();
    Probe s = stage();
    SkeletonAnimation* mother = s->getMother();
    KLTouchableSprite* phone = s->getTool(Stage::kPhoneIndex);
    dragOntoMark(phone);
    EXPECT_FALSE(phone->isVisible());
    EXPECT_STREQ(playing(mother, 0), "SG_3_dianhua_1");
    ASSERT_TRUE(waitFor([&] { return childOf<TOV_DialNumberLayer>(s->getPopUpLayer()) != nullptr; }));
    EXPECT_STREQ(playing(mother, 1), "SG_3_dianhua_2");
    TOV_DialNumberLayerProbe pad = childOf<TOV_DialNumberLayer>(s->getPopUpLayer());
    EXPECT_EQ(pad->getLocalZOrder(), StagePopUpKit::kPopUpZ);
    // Makes sure the phone is in her hand now; without this the later check for an empty slot
    // would pass even if it had never been there.
    ASSERT_TRUE(standin::attachmentOf(*mother, "rw1_shigu_shouji") != "");

    // Reports the number as dialled without pressing the pad's keys. The car is created only after
    // the closing animation of the call.
    s->dialNumberFinish();
    EXPECT_STREQ(playing(mother, 0), "SG_3_dianhua_3");
    EXPECT_STREQ(playing(mother, 1), "");
    ASSERT_TRUE(waitFor([&] { return s->getCar() != nullptr; }));
    EXPECT_EQ(standin::attachmentOf(*mother, "rw1_shigu_shouji"), "") << "the phone left her hand";
    EXPECT_STREQ(playing(mother, 1), "SG_2_hanshui_4");
    EXPECT_EQ(s->getTrayLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(s->getTool(Stage::kPhoneIndex), phone) << "the list still holds the tools";

    Sprite* car = s->getCar();
    EXPECT_EQ(car->getPosition(), Vec2(-100, 80));
    // The steps from here follow the timetable with a few frames of slack, counted from when the
    // car was first seen: 2 frames before the wait ends, then 2 past the arrival, 2 past the stop,
    // 3 past the drive out and 4 past the button's delay.
    step(framesFor(Stage::kCarWait) - 2);
    EXPECT_EQ(s->getWheel(0)->getNumberOfRunningActions(), 0);
    step(framesFor(Stage::kCarInSeconds) + 4);
    // 640 * 1.05 is 672, so the car's anchor stops a little beyond the right edge of the screen.
    EXPECT_NEAR(car->getPositionX(), 640 * 1.05f, 0.01f);
    EXPECT_EQ(s->getWheel(0)->getNumberOfRunningActions(), 0) << "stopped while she is taken in";
    EXPECT_EQ(mother->getParent(), s->getHolder());
    step(framesFor(Stage::kCarStopSeconds));
    EXPECT_EQ(mother->getParent(), nullptr) << "she is in the ambulance";
    EXPECT_NE(s->getWheel(0)->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(s->getDoneItem()->isVisible());
    step(framesFor(Stage::kCarOutSeconds) + 1);
    EXPECT_FALSE(s->getStreet()->isVisible());
    // With the street hidden, the car is anchored at its middle and stands at 320, half of the 640
    // width, while the road scrolls.
    EXPECT_EQ(car->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_NEAR(car->getPositionX(), 320, 0.01f);
    EXPECT_FALSE(s->getDoneItem()->isVisible());
    step(framesFor(Stage::kDoneAfterOut) + 1);
    EXPECT_TRUE(s->getDoneItem()->isVisible());
    EXPECT_TRUE(s->isToolDone(Stage::kPhoneIndex));
    EXPECT_FALSE(s->isBusy());
}

TEST_F(StreetAccidentTest, DonePressedEndsTheStageOnceWithTheStreetOnTheDisplayScreen) {
    GameSharedService::getGameInstance()->setPeopleIndex(2);
    openGate(2);
    Probe s = openStage();
    EXPECT_EQ(childOf<TOV_GoToMiniGameTipLayer>(s->getPopUpLayer()), nullptr);
    // Goes straight to the ambulance, so this test needs neither the wipes nor the call. The waits
    // add up to 7.5 s, after which the button is shown.
    s->changeToEmergencyCarMoveIn();
    step(framesFor(1 + 0.5 + 3 + 2 + 1) + 4);
    ASSERT_TRUE(s->getDoneItem()->isVisible());
    // Holds a reference so that the layer outlives the stage's scene and its order can still be
    // read after the change.
    RefPtr<Layer> content(s->getContentLayer());
    const uint64_t changes = director()->getSceneChangeCount();
    // Two presses before the scene changes: the first hides the button, the second does nothing.
    s->doneMenuItemCallback(s->getDoneItem());
    EXPECT_FALSE(s->getDoneItem()->isVisible());
    s->doneMenuItemCallback(s->getDoneItem());
    step(2);
    ASSERT_TRUE(runningLayer<TOV_DisplayScene>());
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 3);
    // The key ends in the person's index, so finishing with person 2 must leave person 1 unmarked.
    EXPECT_TRUE(reloadedStore().getBoolForKey("LEVEL_3_PASSED_2", false));
    EXPECT_FALSE(reloadedStore().getBoolForKey("LEVEL_3_PASSED_1", false));
    EXPECT_EQ(content->getLocalZOrder(), 1) << "handed to the display screen";
    EXPECT_EQ(director()->getSceneChangeCount(), changes + 1) << "one replacement only";
}

// The pieces of each pair, anchored at their right edges, always cover [0, W].
struct ScrollCase {
    float width;
    int backgroundWidth;
};
// GoogleTest finds this by argument-dependent lookup and prints the case in words; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << "window " << c.width << ", background " << c.backgroundWidth;
}
class StreetScrollTest : public StreetTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(StreetScrollTest, TheRoadAndTheBackgroundNeverOpenAGap) {
    const ScrollCase c = GetParam();
    // The picture sizes and the design size must be set before the stage opens, because the pieces
    // are laid out from them.
    streetPictures(c.backgroundWidth);
    designSize(c.width, 960);
    openGate();
    Probe s = openStage();
    s->changeToEmergencyCarMoveIn();
    step(framesFor(1 + 0.5 + 3 + 2) + 2);
    ASSERT_EQ(s->getRoads().size(), 2u);
    ASSERT_EQ(s->getBackgrounds().size(), 2u);
    // Kept for the last check: a road that stands still would pass all the gap checks.
    const float startRoad = s->getRoads()[0]->getPositionX();
    for (int frame = 0; frame < 600; ++frame) {
        // Checks after each single frame, since a gap at the moment a piece wraps round might last
        // only one.
        step();
        for (const auto* pair : {&s->getRoads(), &s->getBackgrounds()}) {
            const Sprite* right = (*pair)[0];
            const Sprite* left = (*pair)[1];
            // Each piece spans from its x minus w to its x. With w 700 in a 640 window, a right
            // piece at 900 covers 200 to 900, so the left one must end at 200 or beyond and begin
            // at 0 or before.
            const float w = right->getContentSize().width * right->getScaleX();
            EXPECT_GE(right->getPositionX(), c.width - 0.01f) << "frame " << frame;
            EXPECT_LE(left->getPositionX() - w, 0.01f) << "frame " << frame;
            EXPECT_GE(left->getPositionX(), right->getPositionX() - w - 0.01f) << "frame " << frame;
            // Stops at the first bad frame; otherwise one gap could repeat its message for
            // hundreds of frames.
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_NE(s->getRoads()[0]->getPositionX(), startRoad) << "the road moved";
}

// The cases are a background wider than the window, one of exactly its width, a fractional window
// width and one only 10 wider.
INSTANTIATE_TEST_SUITE_P(Widths, StreetScrollTest,
                         ::testing::Values(ScrollCase{640, 700}, ScrollCase{640, 640}, ScrollCase{683.5f, 700},
                                           ScrollCase{720, 730}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                             // Test names may not contain a dot. 640 becomes 640.000000, then
                             // "640." and "640", the dot keeping the width's own zero from being
                             // erased; 683.5 becomes 683_5. The background is added because two
                             // cases share the width 640 and names must be unique.
                             std::string name = "Window" + std::to_string(info.param.width);
                             name.erase(name.find_last_not_of('0') + 1);  // 683.500000 is 683.5
                             if (name.back() == '.') name.pop_back();
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name + "Background" + std::to_string(info.param.backgroundWidth);
                         });

TEST_F(StreetAccidentTest, WithoutItsPicturesTheStageStillBuildsRunsAndLogs) {
    // Only the mother is left to load: the resource root holds her alone and nothing else is searched.
    std::filesystem::remove_all(_resources);
    std::filesystem::create_directories(_resources + "SkeletalAnimation");
    std::filesystem::copy(standin::kFolder + "/SkeletalAnimation/mama", _resources + "SkeletalAnimation/mama");
    FileUtils::getInstance().setSearchPaths({""});
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    openGate();
    Probe s = openStage();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getFirstMarker(), nullptr);
    step(framesFor(3));
    // The steps are called out of order and with null senders, so each has to cope with missing
    // tools, marker and pop-up.
    s->initSweatSuit();
    s->didStartMovingSprite(nullptr);
    s->didMoveSprite(nullptr);
    s->didEndMovingSprite(nullptr);
    s->dialNumberFinish();
    s->changeToEmergencyCarMoveIn();
    step(framesFor(2));
    EXPECT_EQ(s->getCar(), nullptr);
    // Either the button could not be built without its picture, or it is shown although no
    // ambulance ever came.
    EXPECT_TRUE(s->getDoneItem() == nullptr || s->getDoneItem()->isVisible()) << "the end stays reachable";
    EXPECT_TRUE(Log::contains("street:"));
    TextureCache::getInstance()->setPlaceholdersEnabled(true);
}

}  // namespace
