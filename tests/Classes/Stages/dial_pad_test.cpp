// The dial pad: the phone grows in, then only 9, 1, 1 and the call key work, in that order, with
// the hand on the key that is due and the number on the screen; the call closes the pad 0.2 s
// later and tells the listener once.
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/JXPopLayer.h"
#include "AppFrame/KLImageLabelSprite.h"
#include "Classes/Stages/StagesFixture.h"
#include "Classes/Stages/TOV_DialNumberLayerProbe.h"
#include "StageKit/StagePopUpKit.h"
#include "Stages/TOV_DialNumberLayer.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace {

// The count, rather than a flag, lets a test tell one call from a repeated one, and 0 from a call
// that came too soon.
struct DialCounter : TOV_DialNumberLayerDelegate {
    void dialNumberFinish() override { ++finishes; }
    int finishes = 0;
};

// Each test starts with a running scene that holds a stage layer with a touch listener of its own
// and, as its child, the pad. Keys are pressed by touch through press(), or by calling the handler
// directly where the key is hidden or must refuse by itself. The results are read back through
// dial().
class DialPadTest : public StagesTest {
protected:
    void SetUp() override {
        StagesTest::SetUp();
        Scene* scene = Scene::create();
        Layer* stage = Layer::create();
        scene->addChild(stage);
        auto* beneath = EventListenerTouchOneByOne::create();
        // Counts and claims in one expression: the first touch makes the count 1, and 1 > 0
        // returns true. The count stays 0 only if the pad stops the touch before it gets here.
        beneath->onTouchBegan = [this](Touch*, Event*) { return ++stageTouches > 0; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(beneath, stage);
        pad = TOV_DialNumberLayer::create(&counter);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a null pad.
        ASSERT_TRUE(pad);
        stage->addChild(pad.get(), StagePopUpKit::kPopUpZ);
        show(scene);
    }
    // Steps one frame past the growth time, then checks that the 9 is due, because an earlier
    // press would be refused. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void grown() {
        step(framesFor(TOV_DialNumberLayer::kPhoneGrowSeconds) + 1);
        ASSERT_EQ(dial()->getStep(), TOV_DialNumberLayer::kStepNine);
    }
    // Where the hand must stand for a key: right of and below the key's upper middle.
    Vec2 handPlaceFor(const MenuItemImage* key) const {
        // The point is taken in the key's space, goes through world space and ends in the phone's
        // space, where the hand's position is compared. For a key of 100 by 80 it is (50, 44); if
        // that lands at (200, 300) in the phone, a hand of 60 by 100 must stand at (230, 265).
        const Size k = key->getContentSize();
        const Vec2 p = dial()->getPhone()->convertToNodeSpace(
            key->convertToWorldSpace(Vec2(k.width * 0.5f, k.height * 0.55f)));
        const Size h = dial()->getHand()->getContentSize();
        return Vec2(p.x + h.width * 0.5f, p.y - h.height * 0.35f);
    }
    // A hidden label reads as an empty string whatever text it holds, so one comparison covers
    // both visibility and content.
    std::string shownNumber() const { return dial()->getDigits()->isVisible() ? dial()->getDigits()->getText() : ""; }
    void press(const MenuItemImage* key) { tapNode(key); }

    DialCounter counter;
    TOV_DialNumberLayerProbe dial() const { return pad.get(); }
    // This reference keeps the pad alive after it has left the scene, so a test can still ask a
    // closed pad for its parent.
    RefPtr<TOV_DialNumberLayer> pad;
    int stageTouches = 0;
};

TEST_F(DialPadTest, ThePhoneGrowsInWithNoKeyWorkingYet) {
    EXPECT_FALSE(dial()->getDigits()->isVisible());
    EXPECT_FALSE(dial()->getCallKey()->isVisible());
    EXPECT_FALSE(dial()->getRing()->isVisible());
    EXPECT_FALSE(dial()->getModalLayer()->getIsSelfDismiss());
    EXPECT_EQ(dial()->getHand(), nullptr);
    EXPECT_EQ(dial()->getStep(), TOV_DialNumberLayer::kStepGrowing);
    // Calling the handler directly shows that the handler itself refuses during the growth,
    // whether or not a touch could reach the key.
    dial()->selectedNine(nullptr);
    EXPECT_EQ(dial()->getStep(), TOV_DialNumberLayer::kStepGrowing);
    grown();
    EXPECT_FLOAT_EQ(dial()->getPhone()->getScale(), 1);
    ASSERT_NE(dial()->getHand(), nullptr);
    EXPECT_EQ(dial()->getHand()->getPosition(), handPlaceFor(dial()->getNineKey()));
    EXPECT_FALSE(dial()->getRing()->isVisible()) << "the ring is kept hidden";
}

TEST_F(DialPadTest, NineOneOneThenCallInThatOrderAndNothingElse) {
    grown();
    // The pointer is kept so that the check after the wrong presses also notices a hand that was
    // removed and made again at the same place.
    Sprite* hand = dial()->getHand();
    // Out of turn: 1 before 9, the call key that is not there yet.
    press(dial()->getOneKey());
    dial()->selectedDial(nullptr);
    EXPECT_EQ(dial()->getStep(), TOV_DialNumberLayer::kStepNine);
    EXPECT_EQ(dial()->getHand(), hand) << "the hand stays where it is";
    EXPECT_EQ(shownNumber(), "");

    // One press and the state it must leave. The due key is where the hand stands afterwards, not
    // the key just pressed: after the first 9 it is the 1 key.
    struct Press {
        MenuItemImage* key;
        int stepAfter;
        const char* number;
        MenuItemImage* due;
    };
    // The keys pressed are 9, 9, 1, 9, 1, 1 and the number must end as 911. Each accepted press is
    // followed by one that is out of turn, whose row repeats the expected values of the row before
    // it.
    const Press road[] = {
        {dial()->getNineKey(), TOV_DialNumberLayer::kStepFirstOne, "9", dial()->getOneKey()},
        {dial()->getNineKey(), TOV_DialNumberLayer::kStepFirstOne, "9", dial()->getOneKey()},  // a second 9
        {dial()->getOneKey(), TOV_DialNumberLayer::kStepSecondOne, "91", dial()->getOneKey()},
        {dial()->getNineKey(), TOV_DialNumberLayer::kStepSecondOne, "91", dial()->getOneKey()},
        {dial()->getOneKey(), TOV_DialNumberLayer::kStepCall, "911", dial()->getCallKey()},
        {dial()->getOneKey(), TOV_DialNumberLayer::kStepCall, "911", dial()->getCallKey()},  // a third 1
    };
    for (const Press& p : road) {
        SCOPED_TRACE(p.number);
        // Runs before the press, so it judges the state left by the previous row: the call key may
        // not show until the step has reached kStepCall.
        EXPECT_FALSE(dial()->getCallKey()->isVisible() && dial()->getStep() < TOV_DialNumberLayer::kStepCall);
        press(p.key);
        EXPECT_EQ(dial()->getStep(), p.stepAfter);
        EXPECT_EQ(shownNumber(), p.number);
        ASSERT_NE(dial()->getHand(), nullptr);
        EXPECT_EQ(dial()->getHand()->getPosition(), handPlaceFor(p.due));
        EXPECT_EQ(dial()->getHand()->getLocalZOrder(), 10);
    }
    EXPECT_TRUE(dial()->getCallKey()->isVisible());
    EXPECT_EQ(counter.finishes, 0);
    EXPECT_EQ(stageTouches, 0) << "the pad swallows every touch";
}

TEST_F(DialPadTest, TheNumberIsCentredOnTheScreenPoint) {
    grown();
    press(dial()->getNineKey());
    press(dial()->getOneKey());
    press(dial()->getOneKey());
    KLImageLabelSprite* digits = dial()->getDigits();
    EXPECT_EQ(digits->getPosition(), Vec2(dial()->getPhone()->getContentSize().width * 0.5f, 612));
    // Fatal, because the checks below read the pictures at index 0 and 2.
    ASSERT_EQ(digits->getImageLabelCount(), 3u);
    const auto& row = digits->getImagePictures();
    // Centred alignment starts the row half its width left of the label's point; each picture
    // is anchored at its middle.
    float width = 0;
    // With pictures 40, 20 and 20 wide the row is 80 wide and the first picture's middle must be
    // at x = -40, which puts its left edge at -60.
    for (Sprite* glyph : row) width += glyph->getContentSize().width;
    EXPECT_EQ(row.at(0)->getPosition(), Vec2(-width / 2, 0));
    EXPECT_EQ(row.at(0)->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(shows(row.at(0), "ssjm_tool_sz_9.png"));
    EXPECT_TRUE(shows(row.at(2), "ssjm_tool_sz_1.png"));
}

TEST_F(DialPadTest, TheCallClosesThePadALittleLaterAndTellsTheListenerOnce) {
    grown();
    press(dial()->getNineKey());
    press(dial()->getOneKey());
    press(dial()->getOneKey());
    press(dial()->getCallKey());
    EXPECT_EQ(dial()->getHand(), nullptr);
    dial()->selectedDial(nullptr);  // a second press within the 0.2 s
    // The repeat comes both ways, by handler and by touch, and neither may tell the listener early
    // or close the pad at once.
    press(dial()->getCallKey());
    EXPECT_EQ(counter.finishes, 0);
    EXPECT_NE(dial()->getParent(), nullptr);
    step(framesFor(TOV_DialNumberLayer::kCloseDelay));
    EXPECT_EQ(counter.finishes, 1);
    EXPECT_EQ(dial()->getParent(), nullptr);
    // A further second gives a second close, had the repeated presses scheduled one, time to show
    // up in the count.
    step(framesFor(1));
    EXPECT_EQ(counter.finishes, 1);
}

TEST_F(DialPadTest, APadWithoutAListenerClosesSilently) {
    RefPtr<TOV_DialNumberLayer> alone = TOV_DialNumberLayer::create(nullptr);
    director()->getRunningScene()->addChild(alone.get(), StagePopUpKit::kPopUpZ);
    // The wait must outlast the growth: a 9 pressed during it is refused, the later presses would
    // then be out of turn, and the pad would stay open.
    step(framesFor(0.5));
    // The fixture's own pad is in the same scene, so the handlers are called on this one directly
    // instead of tapping the screen.
    TOV_DialNumberLayerProbe(alone.get())->selectedNine(nullptr);
    TOV_DialNumberLayerProbe(alone.get())->selectedOne(nullptr);
    TOV_DialNumberLayerProbe(alone.get())->selectedOne(nullptr);
    TOV_DialNumberLayerProbe(alone.get())->selectedDial(nullptr);
    step(framesFor(0.5));
    EXPECT_EQ(TOV_DialNumberLayerProbe(alone.get())->getParent(), nullptr);
}

}  // namespace
