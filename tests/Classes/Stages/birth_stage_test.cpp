// The birth stage: its assembly and tray, the mother's care and the labour clock, the twins'
// crying, the clamps and the cut, the gauzes and towels, towel A's video lock, the done button and
// the gate.
#include <gtest/gtest.h>

#include <functional>

#include "AppFrame/UI_CheerfulBalloon.h"
#include "Classes/Stages/BirthStageFixture.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using Tool = PEX_NewBornScene::Tool;

namespace {

// The tint of a tool whose turn has not come; a lit tool is compared with plain white instead.
const Color3B kGrey(50, 50, 50);

class BirthTest : public BirthStageTest {
protected:
    // The gate is opened before the test body runs, so a test that wants it shut must call
    // openGate(false) before open(), as the gate test does.
    void SetUp() override {
        BirthStageTest::SetUp();
        openGate();
    }
    // Both crying series play this one sound, so the count cannot tell them apart. Tests take the
    // count first, step a chosen time and compare the rise with the two periods.
    int cries() const { return effectsPlayed(PEX_NewBornScene::kCrySound); }
    // Gives an empty string when nothing plays on track 1, so a test can compare names without a
    // null check. The resting pose is on track 0 and does not show here.
    std::string track1() const {
        auto* entry = stage->getMother()->getCurrent(1);
        return entry ? entry->animationName() : "";
    }
};

// Goes through scene() and show() rather than open(), because the layers' parent has to be
// compared with the very scene that was built.
TEST_F(BirthTest, TheSceneStacksItsLayersAndLaysOutTheTray) {
    Scene* scene = show(PEX_NewBornScene::scene());
    stage = runningLayer<PEX_NewBornScene>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getLocalZOrder(), 1);
    EXPECT_EQ(stage->getMotherLayer()->getParent(), scene);
    EXPECT_EQ(stage->getMotherLayer()->getLocalZOrder(), 2);
    EXPECT_EQ(stage->getToolLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(stage->getPopUpLayer()->getLocalZOrder(), 10);
    EXPECT_EQ(java.count("logFlurryEvent"), 1);
    // A lower bound, so further calls pass, while the event log above must be written exactly
    // once.
    EXPECT_GE(java.count("showInmobi"), 2) << "on set-up and on entry";
    EXPECT_EQ(stage->getPopUpLayer()->getChildrenCount(), 0u) << "gate 3 is open";

    // start is where the tool stands when the stage opens, home is the spot it returns to after a
    // miss. They differ for the tools that wait outside the screen.
    struct Expect {
        int tool;
        bool touch;
        bool white;
        Vec2 start;
        Vec2 home;
    };
    // Sideways places are shares of the width, heights mostly fixed. Clamp B starts at (1.5 * 640,
    // -0.12 * 960) = (960, -115.2), right of and below the screen, while its home is (428.8, 60),
    // the same spot as clamp A's.
    const float W = 640, H = 960;
    // Gauze B and towel B are touchable and white from the start, yet stand at -0.2 * 960 = -192,
    // below the bottom edge. Their touch flag therefore does not say that their turn has come.
    const Expect table[] = {
        {Tool::kMask, true, true, {0.15f * W, 90}, {0.15f * W, 90}},
        {Tool::kCloth, false, false, {0.42f * W, 90}, {0.42f * W, 90}},
        {Tool::kClampA, false, false, {0.67f * W, 60}, {0.67f * W, 60}},
        {Tool::kClampB, false, false, {1.5f * W, -0.12f * H}, {0.67f * W, 60}},
        {Tool::kScissors, false, false, {0.9f * W, 120}, {0.9f * W, 120}},
        {Tool::kGauzeA, false, false, {1.3f * W, 100}, {0.4f * W, 100}},
        {Tool::kGauzeB, true, true, {0.4f * W, -0.2f * H}, {0.4f * W, 100}},
        {Tool::kTowelA, false, false, {1.3f * W, 80}, {0.65f * W, 80}},
        {Tool::kTowelB, true, true, {0.65f * W, -0.2f * H}, {0.65f * W, 80}},
    };
    for (const Expect& e : table) {
        KLTouchableSprite* t = stage->getTool(e.tool);
        EXPECT_EQ(t->isTouchEnabled(), e.touch) << e.tool;
        EXPECT_EQ(t->getColor(), e.white ? Color3B::WHITE : kGrey) << e.tool;
        EXPECT_LT(t->getPosition().distance(e.start), 0.01f) << e.tool;
        EXPECT_LT(stage->getHomeSpot(e.tool).distance(e.home), 0.01f) << e.tool;
        EXPECT_EQ(t->getDelegate(), stage) << e.tool;
    }
    // With this anchor the position names the middle of the top edge, so the scissors hang down
    // from their height of 120.
    EXPECT_EQ(stage->getTool(Tool::kScissors)->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_GT(stage->getTool(Tool::kMask)->getNumberOfRunningActions(), 0u) << "the mask pulses first";
    EXPECT_NE(stage->getTool(Tool::kTowelA)->getChildByTag(PEX_NewBornScene::kVideoBadgeTag), nullptr);
    EXPECT_FALSE(stage->getDoneItem()->isVisible());
    EXPECT_EQ(stage->getBlackCover()->getOpacity(), 0);
    // Track 1 stays empty until a mask is placed, while track 0 already holds the resting pose.
    EXPECT_EQ(track1(), "");
    EXPECT_EQ(stage->getMother()->getCurrent(0)->animationName(), "SC_0_normal");
}

TEST_F(BirthTest, TheGateCoversTheStageUntilWonAndThenTheDoctorGreets) {
    openGate(false);
    // A win noted before the stage opens must not keep the gate away: the gate is still expected
    // below.
    miniGameUnlockState = kMiniGameUnlockWon;
    open();
    // The probe is used like a pointer: it starts as null, takes the layer found in the loop and
    // can then be compared with null and asked for its stage.
    TOV_GoToMiniGameTipLayerProbe gate = nullptr;
    for (Node* n : stage->getPopUpLayer()->getChildren())
        if (auto* g = dynamic_cast<TOV_GoToMiniGameTipLayer*>(n)) gate = g;
    ASSERT_NE(gate, nullptr) << "the gate stands on the pop-up layer";
    EXPECT_EQ(gate->getLocalZOrder(), 20);
    EXPECT_EQ(gate->getStage(), 5);
    EXPECT_NE(stage->getTool(Tool::kMask), nullptr) << "the stage is built beneath";

    // The mask cannot be picked up through the pop-up's modal layer.
    tapNode(stage->getTool(Tool::kMask));
    // Picking up the mask brings a prompt in slot 0, so an empty slot shows that the tap did not
    // reach the mask.
    EXPECT_EQ(stage->getPrompt(0), nullptr);

    // The win is set right before the call, whatever opening the stage did to it. The call must
    // use it up and leave the state at none.
    miniGameUnlockState = kMiniGameUnlockWon;
    stage->unlockStageSucceeded();
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    bool doctor = false;
    for (Node* n : stage->getPopUpLayer()->getChildren()) doctor |= dynamic_cast<TOV_WelcomePeopleTalk*>(n) != nullptr;
    EXPECT_TRUE(doctor);
}

// Follows the mask through both rounds. Placing counts at once and removes the prompt, the
// mother's animation starts when the glide is over, and the use count decides which prompt comes
// next.
TEST_F(BirthTest, TheMaskGoesOnTwiceEachTimeAtItsOwnPromptThenTheClothIsLit) {
    open();
    KLTouchableSprite* mask = stage->getTool(Tool::kMask);
    // Emptied before the drag, so the line looked for afterwards must have been written during it.
    Log::clear();
    // The target is given as a function because the prompt does not exist until the mask is picked
    // up; the checks inside it run while the mask is held.
    dragOnto(Tool::kMask, [&] {
        TOV_PromptSp* p = stage->getPrompt(0);
        EXPECT_NE(p, nullptr);
        skeleton::Bone* bone = stage->getMother()->findBone("rw2_zuiba");
        // The bone's place is given in the skeleton's own space and the prompt hangs on the mother
        // layer, so both are brought to world space before they are compared.
        Vec2 boneWorld = stage->getMother()->convertToWorldSpace(Vec2(bone->worldX, bone->worldY));
        EXPECT_LT(worldOf(p).distance(boneWorld), 0.5f);
        EXPECT_EQ(p->getParent(), stage->getMotherLayer());
        return promptCentre(p);
    });
    EXPECT_TRUE(Log::contains("-------0------"));
    EXPECT_EQ(stage->getUseCount(Tool::kMask), 1);
    EXPECT_EQ(stage->getPrompt(0), nullptr) << "placing removes the prompt";
    EXPECT_FALSE(mask->isTouchEnabled());
    // The use count has already risen, but the animation and the hidden mask wait for the end of
    // the move. The extra frame makes sure the move is over.
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);
    EXPECT_EQ(track1(), "SC_1_huxiji_1");
    EXPECT_EQ(mask->getOpacity(), 0);

    // Down out of view, faded in, back up: 0.7 s in all, then lit again.
    step(framesFor(0.3));
    EXPECT_LT(worldOf(mask).y, 0);
    EXPECT_FALSE(stage->getTool(Tool::kCloth)->isTouchEnabled()) << "the cloth waits for the second mask";
    ASSERT_TRUE(waitDue(Tool::kMask));
    EXPECT_EQ(mask->getOpacity(), 255);
    EXPECT_TRUE(shows(mask, "scjm_xzt_hxj.png"));

    // With one mask placed the prompt comes in slot 1 at another bone, and slot 0 must stay empty.
    dragOnto(Tool::kMask, [&] {
        EXPECT_EQ(stage->getPrompt(0), nullptr);
        TOV_PromptSp* p = stage->getPrompt(1);
        skeleton::Bone* bone = stage->getMother()->findBone("rw1_zuiba");
        EXPECT_LT(worldOf(p).distance(stage->getMother()->convertToWorldSpace(Vec2(bone->worldX, bone->worldY))), 0.5f);
        return promptCentre(p);
    });
    EXPECT_EQ(stage->getUseCount(Tool::kMask), 2);
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);
    EXPECT_EQ(track1(), "SC_1_huxiji_3");
    EXPECT_TRUE(stage->getStepFlag(0));
    KLTouchableSprite* cloth = stage->getTool(Tool::kCloth);
    EXPECT_TRUE(cloth->isTouchEnabled());
    EXPECT_EQ(cloth->getColor(), Color3B::WHITE);
    // The first time the mask was back after 0.7 s, so a full second is long enough to catch a
    // return that should not happen.
    step(kSecond);
    EXPECT_EQ(mask->getOpacity(), 0) << "after its second placing the mask stays hidden on the mother";
    EXPECT_FALSE(mask->isTouchEnabled());
}

// A miss leaves the prompt standing and the use count at 0, so the next pick-up has to reuse what
// is there.
TEST_F(BirthTest, AToolDroppedAwayGoesHomeWithoutPulseOrASecondPrompt) {
    open();
    KLTouchableSprite* mask = stage->getTool(Tool::kMask);
    dragAway(Tool::kMask);
    TOV_PromptSp* first = stage->getPrompt(0);
    ASSERT_NE(first, nullptr);
    step(framesFor(PEX_NewBornScene::kHomeSeconds) + 1);
    EXPECT_LT(mask->getPosition().distance(stage->getHomeSpot(Tool::kMask)), 0.5f);
    EXPECT_TRUE(shows(mask, "scjm_xzt_hxj.png"));
    // The mask pulses when the stage opens; being picked up ends that, and coming home must not
    // start it again.
    EXPECT_EQ(mask->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(stage->getUseCount(Tool::kMask), 0);
    dragAway(Tool::kMask);
    // Compares the pointer itself: the second pick-up keeps the same prompt object instead of
    // making a new one on top.
    EXPECT_EQ(stage->getPrompt(0), first);
    EXPECT_EQ(stage->getPrompt(1), nullptr);
}

TEST_F(BirthTest, TheClothsBoxReachesLeftAndBelowItsCentre) {
    open();
    // The cloth is not lit until the mask has been placed twice, in slot 0 and then in slot 1.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(waitDue(Tool::kMask));
        dragOntoPrompt(Tool::kMask, i);
    }
    ASSERT_TRUE(waitDue(Tool::kCloth));
    KLTouchableSprite* cloth = stage->getTool(Tool::kCloth);
    // The miss is wanted here: it leaves the cloth's prompt on the stage, so the cloth can then be
    // put at a measured distance from it.
    dragAway(Tool::kCloth);
    step(framesFor(PEX_NewBornScene::kHomeSeconds) + 1);
    TOV_PromptSp* p = stage->getPrompt(0);
    ASSERT_NE(p, nullptr);
    // Up and right of the prompt, out of reach of a centred box, within reach of the corner box.
    Rect box = p->getBoundingBox();
    Size c = cloth->getContentSize();
    // For a cloth 100 wide this is 75 right of the prompt's edge. A box centred on the cloth
    // reaches 50 to the left and stops 25 short; one that reaches a full 100 overlaps by 25. The
    // same holds for the height.
    Vec2 cornerHit(box.getMaxX() + 0.75f * c.width, box.getMaxY() + 0.75f * c.height);
    // The prompt and the cloth have different parents, so the point goes through world space to
    // become a position the cloth can take.
    cloth->setPosition(cloth->getParent()->convertToNodeSpace(p->getParent()->convertToWorldSpace(cornerHit)));
    cloth->setTouchEnabled(true);
    // The move is reported directly instead of by a drag, so the hit is judged at exactly this
    // spot. The cloth has gone home and is made touchable by hand first.
    stage->didMoveSprite(cloth);
    EXPECT_EQ(stage->getUseCount(Tool::kCloth), 1);
    EXPECT_FALSE(cloth->isTouchEnabled());
}

// Time runs from the moment the cloth arrives: the clock exists at once, the screen is black and
// the clock at its height after 0.5 s, and the twins are there after 3 s.
TEST_F(BirthTest, TheSecondClothBlacksOutAndTheTwinsArriveThreeSecondsLaterCrying) {
    open();
    careForMother();
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);  // the cloth reaches its second target
    ASSERT_NE(stage->getClock(), nullptr);
    EXPECT_EQ(stage->getClock()->getTag(), PEX_NewBornScene::kClockTag);
    EXPECT_FALSE(stage->getStepFlag(1)) << "set when the twins arrive";
    step(framesFor(0.5) + 1);
    EXPECT_EQ(stage->getBlackCover()->getOpacity(), 255);
    // 0.6 * 960 = 576, the height at which the clock stands while the screen is black.
    EXPECT_NEAR(stage->getClock()->getPositionY(), 0.6f * 960, 0.5f);
    EXPECT_EQ(stage->getBabiesNode(), nullptr);
    // Taken before the twins exist, so the one extra cry below can be put down to their arrival.
    int criesBefore = cries();
    step(framesFor(2.5) + 1);
    ASSERT_NE(stage->getBabiesNode(), nullptr);
    EXPECT_EQ(stage->getBabiesNode()->getLocalZOrder(), 12);
    EXPECT_TRUE(stage->getStepFlag(1));
    EXPECT_TRUE(stage->getTool(Tool::kClampA)->isTouchEnabled());
    EXPECT_EQ(cries(), criesBefore + 1) << "series A starts with the twins";

    // Series A every 1.0 s; series B starts 0.3 s in and repeats every 1.3 s.
    int start = cries();
    step(framesFor(0.3) + 1);
    EXPECT_EQ(cries(), start + 1);
    EXPECT_TRUE(stage->isCryingSeriesOn(true));
    EXPECT_TRUE(stage->isCryingSeriesOn(false));
    // Takes off the 0.3 s already stepped, so the time since the count was taken is 2.6 s plus the
    // one spare frame, still short of the cry at 2.9 s.
    step(framesFor(2.6) - framesFor(0.3));
    // In 2.6 s: A at 1.0 and 2.0, B at 0.3 and 1.6 (and 2.9 is still to come).
    EXPECT_EQ(cries(), start + 4);
    step(kSecond / 2);
    // The twins have moved apart by now: 0.3 * 640 = 192 for the boy and 0.7 * 640 = 448 for the
    // girl.
    EXPECT_NEAR(stage->getBody(true)->getPositionX(), 0.3f * 640, 0.5f);
    EXPECT_NEAR(stage->getBody(false)->getPositionX(), 0.7f * 640, 0.5f);
    EXPECT_NE(stage->getClock()->getPositionY(), 0.6f * 960) << "the clock has left";
}

// Taps the scissors in three states: no clamp on, one clamp on, and both on with the scissors
// still in the tray. Each must leave the cut count at 0.
TEST_F(BirthTest, ATapBeforeBothClampsOrWithoutATapPromptCutsNothing) {
    open();
    careForMother();
    waitForTwins();
    tapNode(stage->getTool(Tool::kScissors));
    EXPECT_EQ(stage->getCutCount(), 0);
    dragOntoPrompt(Tool::kClampA, 0);
    ASSERT_TRUE(waitDue(Tool::kClampB));
    tapNode(stage->getTool(Tool::kScissors));
    EXPECT_EQ(stage->getCutCount(), 0);
    // The slots belong to places on the cord and not to the order of play: clamp A aims at slot 0,
    // clamp B at slot 2 and the scissors at slot 1.
    dragOntoPrompt(Tool::kClampB, 2);
    ASSERT_TRUE(waitDue(Tool::kScissors));
    EXPECT_EQ(stage->getTool(Tool::kScissors)->getColor(), Color3B::WHITE);
    // Both clamps on, but the scissors still lie in the tray: no tap prompt, no cut.
    tap(worldCentre(stage->getTool(Tool::kScissors)));
    EXPECT_EQ(stage->getCutCount(), 0);
    // Also rules out a cut that is heard but not counted.
    EXPECT_EQ(effectsPlayed(PEX_NewBornScene::kCutSound), 0);
}

TEST_F(BirthTest, TheBoysCutDropsTheToolsAndBringsThemBackForTheGirl) {
    open();
    careForMother();
    waitForTwins();
    clampAndPlaceScissors();
    EXPECT_NE(stage->getJaw(true), nullptr);
    EXPECT_NE(stage->getJaw(false), nullptr);
    // The parts left on the cord hang on different pieces: the jaw on piece 1, the lower blade on
    // piece 2, which is the piece that falls.
    EXPECT_EQ(stage->getJaw(true)->getParent(), stage->getCordPiece(true, 1));
    EXPECT_EQ(stage->getLowerBlade()->getParent(), stage->getCordPiece(true, 2));
    // As a child of the scissors, the tap prompt stays with them wherever they rest.
    EXPECT_EQ(stage->getTapPrompt()->getParent(), stage->getTool(Tool::kScissors));
    cut();
    EXPECT_EQ(effectsPlayed(PEX_NewBornScene::kCutSound), 1);
    EXPECT_EQ(stage->getTapPrompt(), nullptr);
    Sprite* piece = stage->getCordPiece(true, 2);
    // The cut hangs the tools on the falling piece, so they drop with it without moves of their
    // own.
    EXPECT_EQ(stage->getTool(Tool::kScissors)->getParent(), piece);
    EXPECT_EQ(stage->getTool(Tool::kClampA)->getParent(), piece);

    // The first move is the fall. After it the tools must be back on the tool layer but below the
    // screen, ready for the second move that brings them up.
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);
    for (int tool : {Tool::kClampA, Tool::kClampB, Tool::kScissors}) {
        EXPECT_EQ(stage->getTool(tool)->getParent(), stage->getToolLayer()) << tool;
        EXPECT_LT(worldOf(stage->getTool(tool)).y, 0) << tool << " out of view";
    }
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);
    EXPECT_TRUE(due(Tool::kClampA));
    EXPECT_GT(stage->getTool(Tool::kClampA)->getNumberOfRunningActions(), 0u) << "clamp A pulses again";
    // The scissors are home but cannot be picked up: the girl's clamps have to go on first.
    EXPECT_LT(stage->getTool(Tool::kScissors)->getPosition().distance(stage->getHomeSpot(Tool::kScissors)), 0.5f);
    EXPECT_FALSE(stage->getTool(Tool::kScissors)->isTouchEnabled());
    EXPECT_EQ(stage->getCurrentBaby(), 1);
    EXPECT_FALSE(stage->getStepFlag(2));
    EXPECT_FALSE(stage->getStepFlag(3));
    ASSERT_NE(stage->getPrompt(0), nullptr);
    EXPECT_EQ(stage->getPrompt(0)->getParent(), stage->getBody(false));
    EXPECT_LT(worldOf(stage->getTool(Tool::kClampB)).y, 0) << "clamp B waits below until clamp A is on the girl";
    // The boy's jaw must be gone by now, because the placement test takes a jaw that is not null
    // as the sign that the girl's clamp is on.
    EXPECT_EQ(stage->getJaw(true), nullptr);

    // For the girl clamp B comes up from below the screen.
    dragOntoPrompt(Tool::kClampA, 0);
    // The count runs on over both babies: once for the boy, once for the girl.
    EXPECT_EQ(stage->getUseCount(Tool::kClampA), 2);
    ASSERT_TRUE(waitDue(Tool::kClampB));
    ASSERT_NE(stage->getPrompt(2), nullptr);
    EXPECT_EQ(stage->getPrompt(2)->getParent(), stage->getCordPiece(false, 2));
}

TEST_F(BirthTest, TheGirlsCutSendsTheScissorsAwayAndBringsTheGauzes) {
    open();
    careForMother();
    waitForTwins();
    cutBothCords();
    EXPECT_EQ(stage->getCutCount(), 2);
    EXPECT_TRUE(stage->getStepFlag(4));
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);
    // The scissors leave by the left edge, whereas the clamps checked further down go out at the
    // bottom.
    EXPECT_LT(worldOf(stage->getTool(Tool::kScissors)).x, 0);
    // Towel A comes to its home together with the gauzes, before its own turn.
    EXPECT_LT(stage->getTool(Tool::kTowelA)->getPosition().distance(stage->getHomeSpot(Tool::kTowelA)), 0.5f);
    EXPECT_EQ(stage->getTool(Tool::kGauzeA)->getColor(), Color3B::WHITE);
    step(2 * kSecond);
    EXPECT_LT(worldOf(stage->getTool(Tool::kClampA)).y, 0);
    EXPECT_LT(worldOf(stage->getTool(Tool::kClampB)).y, 0);
}

TEST_F(BirthTest, AnUnlockedTowelIsLitAfterTheGauzesAndTheWrapsCalmTheTwinsInTurn) {
    // Must come before open(), since the badge is already expected to be missing when the stage
    // has just opened.
    unlockTowel();
    open();
    EXPECT_EQ(stage->getTool(Tool::kTowelA)->getChildByTag(PEX_NewBornScene::kVideoBadgeTag), nullptr);
    playToTheTowels();
    EXPECT_EQ(stage->getGauzeCount(), 2);
    EXPECT_EQ(stage->getTool(Tool::kGauzeB)->getParent(), stage->getBody(false));
    KLTouchableSprite* towelA = stage->getTool(Tool::kTowelA);
    EXPECT_TRUE(towelA->isTouchEnabled());
    EXPECT_FALSE(stage->getDoneItem()->isVisible());

    // Towel B cannot go before towel A, and never onto the boy.
    dragOnto(Tool::kTowelB, [&] { return worldCentre(stage->getBody(true)); });
    // Towel B can be dragged from the start, so it is the drop that must be refused, and the count
    // shows it.
    EXPECT_EQ(stage->getTowelCount(), 0);

    dragOntoPrompt(Tool::kTowelA, 1);
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);
    EXPECT_TRUE(stage->isWrapped(true));
    EXPECT_EQ(towelA->getParent(), stage->getBody(true));
    // Each wrap ends one series: the boy's towel stops series A and leaves the girl's series B
    // running.
    EXPECT_FALSE(stage->isCryingSeriesOn(true));
    EXPECT_TRUE(stage->isCryingSeriesOn(false));
    float blink = stage->getBlinkInterval();
    // The interval may come out as either value, so the test accepts both.
    EXPECT_TRUE(blink == 2.0f || blink == 3.0f) << blink;
    int start = cries();
    step(framesFor(2.6));
    // Any 2.6 s hold two cries of a 1.3 s series. Series A, had it gone on, would add at least two
    // more.
    EXPECT_EQ(cries(), start + 2) << "only the 1.3 s series goes on";
    ASSERT_TRUE(waitDue(Tool::kTowelB));

    dragOntoPrompt(Tool::kTowelB, 2);
    step(framesFor(PEX_NewBornScene::kMoveSeconds) + 1);
    EXPECT_TRUE(stage->isWrapped(false));
    EXPECT_TRUE(stage->getStepFlag(8));
    EXPECT_FALSE(stage->isCryingSeriesOn(false));
    EXPECT_TRUE(shows(stage->getFace(false), "body_girl_bqzy_1.png"));
    bool balloons = false;
    for (Node* n : director()->getRunningScene()->getChildren())
        balloons |= dynamic_cast<UI_CheerfulBalloon*>(n) && n->getLocalZOrder() == UI_CheerfulBalloon::kZOrder;
    EXPECT_TRUE(balloons);
    start = cries();
    // Longer than both periods, 1.0 s and 1.3 s, so a series still running would be heard.
    step(2 * kSecond);
    EXPECT_EQ(cries(), start);
}

// A locked towel is white and pulses when its turn comes but cannot be dragged; a tap on it asks
// for a video instead, and the done button offers the way on without one.
TEST_F(BirthTest, ALockedTowelShowsTheDoneButtonUntilAVideoOpensIt) {
    open();
    playToTheTowels();
    KLTouchableSprite* towelA = stage->getTool(Tool::kTowelA);
    EXPECT_EQ(towelA->getColor(), Color3B::WHITE);
    EXPECT_GT(towelA->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(towelA->isTouchEnabled());
    EXPECT_TRUE(stage->getDoneItem()->isVisible());
    tapNode(towelA);
    EXPECT_EQ(java.count("loadRewardedVideo"), 1);
    // Plays the part of the platform reporting a finished video; the two frames after it let the
    // stage take the news up.
    GameSharedService::getGameInstance()->onVideoCompleted();
    step(2);
    EXPECT_EQ(towelA->getChildByTag(PEX_NewBornScene::kVideoBadgeTag), nullptr);
    EXPECT_TRUE(towelA->isTouchEnabled());
    EXPECT_FALSE(stage->getDoneItem()->isVisible());
    // The fallback is false, so true can only come from a value that was stored under the key.
    EXPECT_TRUE(reloadedStore().getBoolForKey(PEX_NewBornScene::kTowelUnlockKey, false));
}

TEST_F(BirthTest, AVideoBeforeTheGauzesOpensTheLockButTheTowelWaitsItsTurn) {
    open();
    GameSharedService::getGameInstance()->onVideoCompleted();
    step(2);
    KLTouchableSprite* towelA = stage->getTool(Tool::kTowelA);
    EXPECT_EQ(towelA->getChildByTag(PEX_NewBornScene::kVideoBadgeTag), nullptr);
    // The lock and the turn are separate conditions: the video takes the badge off, but the towel
    // stays fixed until the gauzes are on.
    EXPECT_FALSE(towelA->isTouchEnabled());
    EXPECT_TRUE(reloadedStore().getBoolForKey(PEX_NewBornScene::kTowelUnlockKey, false));
}

TEST_F(BirthTest, TheDoneButtonEndsTheStageAtOnceWithTheMotherAndTheBabies) {
    open();
    playToTheTowels();
    // The nodes are fetched while the stage is still running, so that after the change the very
    // same objects can be looked for in the display scene.
    Node* mother = stage->getMotherLayer();
    Node* babies = stage->getBabiesNode();
    tapNode(stage->getDoneItem());
    EXPECT_EQ(effectsPlayed("sub_button.mp3"), 1);
    step();
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 5);
    EXPECT_TRUE(reloadedStore().getBoolForKey("LEVEL_5_PASSED_1", false));
    auto* display = runningLayer<TOV_DisplayScene>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(mother->getParent(), display->getPictureHolder());
    EXPECT_EQ(babies->getParent(), display->getPictureHolder());
    step(3 * kSecond);  // nothing left behind calls into the old stage
}

}  // namespace

// Members no screen calls, each as a caller would see it.
TEST_F(BirthTest, AHiddenNodeIsShownByDelegentDiAnimation) {
    open();
    Node* node = Node::create();
    node->setVisible(false);
    // The probe wraps the stage so that the test can call this member on it.
    PEX_NewBornSceneProbe(stage).delegentDiAnimation(node);
    EXPECT_TRUE(node->isVisible());
    PEX_NewBornSceneProbe(stage).delegentDiAnimation(nullptr);  // nothing to show, nothing happens
}

TEST_F(BirthTest, TheHeartbeatPlaysAtOnceAndAgainEvery1point3Seconds) {
    open();
    auto beats = [] { return effectsPlayed(PEX_NewBornScene::kHeartbeatSound); };
    PEX_NewBornSceneProbe(stage).playXinTiaoSound();
    EXPECT_EQ(beats(), 1);
    // Stops two frames short of 1.3 s, where the second beat must not have come. The three frames
    // after it pass the mark by one.
    step(framesFor(1.3) - 2);
    EXPECT_EQ(beats(), 1);
    step(3);
    EXPECT_EQ(beats(), 2);
    step(framesFor(1.3));
    EXPECT_EQ(beats(), 3);
    PEX_NewBornSceneProbe(stage).scheduleXinDianSound(0);
    EXPECT_EQ(beats(), 4) << "the second heartbeat plays once a call";
}

TEST_F(BirthTest, TheBoysBlinkEndsHisCryingAndSeriesA) {
    // Both frames of the blink get a picture before the stage opens, so the checks below have two
    // distinct files to tell apart.
    picture("boy_face1_1.png", 100, 60);
    picture("boy_face1_2.png", 100, 60);
    open();
    careForMother();
    waitForTwins();
    ASSERT_TRUE(stage->isCryingSeriesOn(true));
    Sprite* face = stage->getFace(true);
    PEX_NewBornSceneProbe(stage).playBoyZhaYanAnimation(0);
    EXPECT_FALSE(stage->isCryingSeriesOn(true));
    EXPECT_TRUE(stage->isCryingSeriesOn(false)) << "series B goes on";
    step();
    EXPECT_TRUE(shows(face, "boy_face1_1.png"));
    // The blink goes first picture, second, first, changing every 0.2 s. The single frame stepped
    // before puts each check just past a change.
    step(framesFor(0.2));
    EXPECT_TRUE(shows(face, "boy_face1_2.png"));
    step(framesFor(0.2));
    EXPECT_TRUE(shows(face, "boy_face1_1.png"));
    step(framesFor(1.0));
    EXPECT_TRUE(shows(face, "boy_face1_1.png")) << "once, no crying frames after it";
    EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
}

namespace {

// Where a drag aimed: the prompt's place and size in its parent, and the dragged tool's size then.
struct Aim {
    // Stays null when no prompt was there at the pick-up, which is how the caller notices a drag
    // without a target.
    Node* space = nullptr;
    Vec2 at;
    // Copied at the pick-up, since placing the tool removes the prompt.
    Size prompt;
    Size tool;
};

class BirthPlacementTest : public BirthTest {
protected:
    // Drags the tool onto the prompt in the slot, noting the aim at the moment of the pick-up.
    Aim dragNoting(int tool, int slot) {
        Aim aim;
        dragOnto(tool, [&] {
            TOV_PromptSp* p = stage->getPrompt(slot);
            // With no prompt the drag is sent far outside the screen and the aim stays empty, so
            // the test fails with a message instead of following a null pointer.
            if (!p) return Vec2(-1000, -1000);
            aim = Aim{p->getParent(), p->getPosition(), p->getContentSize(), stage->getTool(tool)->getContentSize()};
            return promptCentre(p);
        });
        return aim;
    }
};

}  // namespace

// Every placing of the stage, in the order a child plays them: where the tool comes to rest (as a
// point in the prompt's parent), its turn and scale once its step is over, and the turn and x scale
// of the part it leaves on the cord (jaw or lower blade). Checked when the step's last effect shows.
TEST_F(BirthPlacementTest, EachToolComesToRestTurnedAndScaledAsItsStepSays) {
    // Without this, towel A would stay locked at its turn and its row would wait in vain.
    unlockTowel();
    open();
    constexpr float kAny = 1e9f;  // not checked
    using Place = std::function<Vec2(const Aim&)>;
    // One placing: settled tells when its step is over, place gives the expected spot from the
    // aim. An empty part means that nothing is left on the cord, and the two part values are then
    // not read.
    struct Row {
        const char* what;
        int tool, slot;
        std::function<bool()> settled;
        Place place;
        float rotation, scale;
        std::function<Node*()> part;
        float partRotation, partScaleX;
    };
    // Returns a function, not the node: the jaws do not exist yet when the table is built, and the
    // girl's are not the boy's, so each must be looked up when its row is checked.
    auto jaw = [this](bool a) { return [this, a] { return static_cast<Node*>(stage->getJaw(a)); }; };
    auto blade = [this] { return static_cast<Node*>(stage->getLowerBlade()); };
    auto hidden = [this](int tool) { return [this, tool] { return stage->getTool(tool)->getOpacity() == 0; }; };
    auto made = [](std::function<Node*()> node) { return [node] { return node() != nullptr; }; };
    // For a mask of 100 by 60 the rest is 35 right of and 18 below the prompt's position.
    const Place maskSpot = [](const Aim& a) { return a.at + Vec2(0.35f * a.tool.width, -0.3f * a.tool.height); };
    const Place onPrompt = [](const Aim& a) { return a.at; };
    // With the prompt at (100, 50) and a clamp of 40 by 100 the rest is (75 + 40, 50 - 38) = (115,
    // 12).
    const Place clampASpot = [](const Aim& a) {
        return Vec2(0.75f * a.at.x + a.tool.width, a.at.y - 0.38f * a.tool.height);
    };
    // With the same numbers the boy's clamp B rests at (115, 90), above the prompt where clamp A
    // goes below it.
    const Place boyClampBSpot = [](const Aim& a) {
        return Vec2(0.75f * a.at.x + a.tool.width, a.at.y + 0.4f * a.tool.height);
    };
    // The girl's clamp B goes half a tool width further right: (75 + 60, 90) = (135, 90).
    const Place girlClampBSpot = [](const Aim& a) {
        return Vec2(0.75f * a.at.x + 1.5f * a.tool.width, a.at.y + 0.4f * a.tool.height);
    };
    const Place boyScissorsSpot = [](const Aim& a) { return Vec2(a.at.x, a.at.y - 0.05f * a.tool.height); };
    // Measured by the prompt's size, while the boy's scissors are shifted by a share of their own
    // height.
    const Place girlScissorsSpot = [](const Aim& a) {
        return Vec2(a.at.x + 0.35f * a.prompt.width, a.at.y - 0.3f * a.prompt.height);
    };
    // Rests against the first cord piece and not the prompt, so the prompt's position is left out.
    // The piece is read when the row is checked.
    auto gauzeSpot = [this](bool boy) {
        return Place([this, boy](const Aim& a) {
            return stage->getCordPiece(boy, 1)->getPosition() + Vec2(0.3f * a.tool.width, -0.27f * a.tool.height);
        });
    };
    // The middle in the body's own space; this fits because the towels' prompts hang on the body,
    // so the later change to world space starts from there.
    auto bodyCentre = [this](bool boy) {
        return Place([this, boy](const Aim&) {
            const Size b = stage->getBody(boy)->getContentSize();
            return Vec2(b.width / 2, b.height / 2);
        });
    };
    auto gauzes = [this](int n) { return [this, n] { return stage->getGauzeCount() == n; }; };
    auto wrapped = [this](bool boy) { return [this, boy] { return stage->isWrapped(boy); }; };
    // The order matters: each row relies on what the rows before it left behind. Masks and cloths
    // have no turn checked, and only the boy's lower blade is mirrored, with an x scale of -1.
    const Row rows[] = {
        {"mask, first", Tool::kMask, 0, hidden(Tool::kMask), maskSpot, kAny, 1, nullptr, 0, 0},
        {"mask, second", Tool::kMask, 1, hidden(Tool::kMask), maskSpot, kAny, 1, nullptr, 0, 0},
        {"cloth, first", Tool::kCloth, 0, hidden(Tool::kCloth), onPrompt, kAny, 1, nullptr, 0, 0},
        {"cloth, second", Tool::kCloth, 1, hidden(Tool::kCloth), onPrompt, kAny, 1, nullptr, 0, 0},
        {"clamp A, boy", Tool::kClampA, 0, made(jaw(true)), clampASpot, -10, 0.85f, jaw(true), -22, 1},
        {"clamp B, boy", Tool::kClampB, 2, made(jaw(false)), boyClampBSpot, 150, 0.85f, jaw(false), 146, 1},
        {"scissors, boy", Tool::kScissors, 1, [this] { return stage->getTapPrompt() != nullptr; }, boyScissorsSpot, -80,
         0.85f, blade, 75, -1},
        {"clamp A, girl", Tool::kClampA, 0, made(jaw(true)), clampASpot, -10, 0.85f, jaw(true), -22, 1},
        {"clamp B, girl", Tool::kClampB, 2, made(jaw(false)), girlClampBSpot, 194, 0.85f, jaw(false), 190, 1},
        {"scissors, girl", Tool::kScissors, 1, [this] { return stage->getTapPrompt() != nullptr; }, girlScissorsSpot,
         120, 0.85f, blade, 115, 1},
        {"gauze A", Tool::kGauzeA, 1, gauzes(1), gauzeSpot(true), 0, 0.8f, nullptr, 0, 0},
        {"gauze B", Tool::kGauzeB, 2, gauzes(2), gauzeSpot(false), 0, 0.8f, nullptr, 0, 0},
        {"towel A", Tool::kTowelA, 1, wrapped(true), bodyCentre(true), 0, 0.8f, nullptr, 0, 0},
        {"towel B", Tool::kTowelB, 2, wrapped(false), bodyCentre(false), 0, 1, nullptr, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // True for the boy's clamp A alone, since the twins come some seconds after the second
        // cloth. At the girl's clamp A one cut has been made and they are already there.
        if (row.tool == Tool::kClampA && stage->getCutCount() == 0) waitForTwins();
        ASSERT_TRUE(waitDue(row.tool));
        const Aim aim = dragNoting(row.tool, row.slot);
        ASSERT_NE(aim.space, nullptr) << "no prompt to aim at";
        ASSERT_TRUE(waitFor(row.settled, 2 * kSecond)) << "the step never finished";
        KLTouchableSprite* tool = stage->getTool(row.tool);
        // The tool may hang on another parent after its placing, so the expected spot and the real
        // one are both compared in world space.
        const Vec2 expected = aim.space->convertToWorldSpace(row.place(aim));
        const Vec2 rest = worldOf(tool);
        EXPECT_NEAR(rest.x, expected.x, 0.05f);
        EXPECT_NEAR(rest.y, expected.y, 0.05f);
        if (row.rotation != kAny) {
            EXPECT_FLOAT_EQ(tool->getRotation(), row.rotation);
        }
        EXPECT_FLOAT_EQ(tool->getScaleX(), row.scale);
        EXPECT_FLOAT_EQ(tool->getScaleY(), row.scale);
        if (row.part) {
            Node* part = row.part();
            ASSERT_NE(part, nullptr);
            EXPECT_FLOAT_EQ(part->getRotation(), row.partRotation);
            EXPECT_FLOAT_EQ(part->getScaleX(), row.partScaleX);
        }
        if (row.tool == Tool::kScissors) {
            // The cut belongs inside the loop: the girl's clamps do not come up until the boy's
            // cord is cut, nor the gauzes until hers is.
            cut();
            // While the cut piece falls, the tools ride on it: the clamps and jaws straight and
            // unscaled, the scissors and blade turned.
            for (Node* n : {static_cast<Node*>(stage->getTool(Tool::kClampA)), static_cast<Node*>(stage->getJaw(true)),
                            static_cast<Node*>(stage->getTool(Tool::kClampB)), static_cast<Node*>(stage->getJaw(false))}) {
                ASSERT_NE(n, nullptr);
                EXPECT_FLOAT_EQ(n->getRotation(), 0);
                EXPECT_FLOAT_EQ(n->getScaleX(), 1);
            }
            EXPECT_FLOAT_EQ(tool->getRotation(), -88.5f);
            EXPECT_FLOAT_EQ(stage->getLowerBlade()->getRotation(), -88.5f);
            // After the boy's cut the tools must first return for the girl. After hers the count
            // is 2 and no clamp comes back, so this wait would fail.
            if (stage->getCutCount() == 1) {
                ASSERT_TRUE(waitFor([this] { return stage->getCurrentBaby() == 1 && due(Tool::kClampA); }));
            }
        }
    }
}
