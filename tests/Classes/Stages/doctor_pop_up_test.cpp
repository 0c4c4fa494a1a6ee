// The doctor pop-up: her slide-in, the talking mouth and the bubble, and the first touch that
// closes it in the next frame, telling the listener once.
#include <gtest/gtest.h>

#include "AppFrame/JXPopLayer.h"
#include "Classes/Stages/StagesFixture.h"
#include "Classes/Stages/TOV_WelcomePeopleTalkProbe.h"
#include "StageKit/StagePopUpKit.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

// Made on the stack by the test that needs it, inside the loop where there is one, so each opening
// is counted from 0.
struct CloseCounter : TOV_WelcomePeopleTalkDelegate {
    void closeLevelTipAlert() override { ++closes; }
    int closes = 0;
};

// Tests call open() for a fresh scene with the doctor above a touchable stage, step frames or send
// touches, then read her parts through the probe. The stage's listener claims what reaches it, so
// stageTouches shows whether a touch got past her.
class DoctorTest : public StagesTest {
protected:
    // A stage layer with a touch listener of its own, and the doctor over it.
    TOV_WelcomePeopleTalk* open(TOV_WelcomePeopleTalkDelegate* listener, bool first = true, bool second = true) {
        Scene* scene = Scene::create();
        stage = Layer::create();
        scene->addChild(stage);
        auto* beneath = EventListenerTouchOneByOne::create();
        beneath->onTouchBegan = [this](Touch*, Event*) { return ++stageTouches > 0; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(beneath, stage);
        doctor = TOV_WelcomePeopleTalk::create(1, first, second);
        // Returns before the scene is shown; the caller gets null and has to check it before using
        // the probe.
        if (!doctor) return nullptr;
        stage->addChild(doctor.get(), StagePopUpKit::kPopUpZ);
        // The listener is in place before the scene is shown, and may be null for a pop-up that
        // closes silently.
        doctor->setWelcomePlepleTalkDelegate(listener);
        show(scene);
        return doctor.get();
    }

    Layer* stage = nullptr;
    // Keeps the doctor alive once she has left the scene, so her parent and her running actions
    // can still be read after the close.
    RefPtr<TOV_WelcomePeopleTalk> doctor;
    int stageTouches = 0;
};

TEST_F(DoctorTest, SheSlidesInThenTheBubbleGrows) {
    CloseCounter counter;
    TOV_WelcomePeopleTalkProbe talk = open(&counter);
    ASSERT_NE(talk, nullptr);
    Sprite* doc = talk->getDoctor();
    // For a picture 400 wide she rests at x = 180. The bubble is placed for that rest point while
    // she is still off the screen, so the check below maps (214, 468) through her present
    // transform and adds the distance left to walk: from x = -200 that would be 380.
    const Vec2 rest(doc->getContentSize().width * 0.45f, 0);
    EXPECT_EQ(doc->getAnchorPoint(), Vec2(0.5f, 0.2f));
    EXPECT_FALSE(talk->getModalLayer()->getIsSelfDismiss());
    // The bubble hangs at the doctor's point (214, 468) as it is when she stands at rest.
    EXPECT_EQ(talk->getBubble()->getPosition(),
              doc->getNodeToParentTransform().apply(Vec2(214, 468)) + (rest - doc->getPosition()));
    EXPECT_LT(doc->getPosition().x, 0) << "she starts off the screen";

    // Stops one frame short of the slide's end, and the two steps that follow land one frame past
    // it, so both sides of the change are seen.
    step(framesFor(TOV_WelcomePeopleTalk::kSlideSeconds) - 1);
    EXPECT_FLOAT_EQ(talk->getBubble()->getScale(), 0) << "no bubble while she walks in";
    step(2);
    EXPECT_EQ(doc->getPosition(), rest);
    step(framesFor(TOV_WelcomePeopleTalk::kBubbleSeconds));
    EXPECT_FLOAT_EQ(talk->getBubble()->getScale(), 1);
    EXPECT_TRUE(talk->isTouchEnabled()) << "the layer's own touches are on once the bubble is up";
    step(framesFor(10));
    EXPECT_NE(talk->getParent(), nullptr) << "she never leaves by herself";
    EXPECT_EQ(counter.closes, 0);
}

TEST_F(DoctorTest, TheFlagsPickTheTextPicture) {
    struct Case {
        bool first, second;
        const char* picture;
        float x;
    };
    // The second flag decides first: when it is true the picture is ui_dhnr3.png whatever the
    // first one says. Only when it is false does the first flag choose between ui_dhnr1.png and
    // ui_dhnr2.png. The x fraction goes with the picture: 0.53 of a bubble 300 wide is 159.
    const Case cases[] = {{true, true, "ui_dhnr3.png", 0.52f},
                          {false, true, "ui_dhnr3.png", 0.52f},
                          {true, false, "ui_dhnr1.png", 0.53f},
                          {false, false, "ui_dhnr2.png", 0.52f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        TOV_WelcomePeopleTalkProbe talk = open(nullptr, c.first, c.second);
        ASSERT_NE(talk, nullptr);
        Sprite* text = talk->getText();
        EXPECT_TRUE(shows(text, c.picture));
        EXPECT_EQ(text->getParent(), talk->getBubble());
        const Size bubble = talk->getBubble()->getContentSize();
        EXPECT_EQ(text->getPosition(), Vec2(bubble.width * c.x, bubble.height * 0.5f));
        director()->reset();
    }
}

TEST_F(DoctorTest, TheMouthTalksForFourSecondsThenRests) {
    TOV_WelcomePeopleTalkProbe talk = open(nullptr);
    Sprite* mouth = talk->getMouth();
    EXPECT_EQ(mouth->getParent(), talk->getDoctor());
    // The height is measured down from the top edge of the doctor's picture: on one 500 high the
    // mouth sits at y = 301.
    EXPECT_EQ(mouth->getPosition(), Vec2(171, talk->getDoctor()->getContentSize().height - 199));
    bool sawSecond = false;
    // Looks at the mouth after each frame and remembers a hit, because the second picture comes
    // and goes and a single look could miss it.
    for (int i = 0; i < framesFor(3.9); ++i) {
        step();
        sawSecond = sawSecond || shows(mouth, "yisheng1_zuishuo2.png");
    }
    EXPECT_TRUE(sawSecond);
    // At 3.9 s the talking action still runs; the next 0.2 s carry the clock past 4 s, where it
    // must have ended on the first picture.
    EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);
    step(framesFor(0.2));
    EXPECT_EQ(mouth->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shows(mouth, "yisheng1_zuishuo1.png"));
}

TEST_F(DoctorTest, ATouchAtAnyTimeClosesItInTheNextFrame) {
    // During the slide-in, while the bubble grows, and once she is all there.
    for (int wait : {3, framesFor(0.45), framesFor(2)}) {
        SCOPED_TRACE(wait);
        CloseCounter counter;
        // This counter belongs to the fixture and would otherwise carry over from one pass to the
        // next.
        stageTouches = 0;
        TOV_WelcomePeopleTalkProbe talk = open(&counter);
        step(wait);
        touch(1, Vec2(600, 900), TouchPhase::Began);
        // This frame handles the touch and the next one does the closing, so the count is checked
        // after each step separately.
        step();
        EXPECT_EQ(counter.closes, 0) << "not inside the touch";
        step();
        EXPECT_EQ(counter.closes, 1);
        EXPECT_EQ(talk->getParent(), nullptr);
        EXPECT_EQ(talk->getDoctor()->getNumberOfRunningActions(), 0u) << "no exit move is left running";
        // The finger lifts only after the pop-up has gone; that end of the touch must neither tell
        // the listener again nor reach the stage.
        touch(1, Vec2(600, 900), TouchPhase::Ended);
        step(framesFor(0.5));
        EXPECT_EQ(counter.closes, 1);
        EXPECT_EQ(stageTouches, 0) << "the stage beneath saw none of it";
        director()->reset();
    }
}

TEST_F(DoctorTest, TwoFingersOnBothHandlersTellTheListenerOnce) {
    CloseCounter counter;
    TOV_WelcomePeopleTalkProbe talk = open(&counter);
    step(framesFor(1));
    // The case needs the layer's own touches to be on beside the modal layer's, and they come on
    // only after the bubble has grown.
    ASSERT_TRUE(talk->isTouchEnabled());
    touch(1, Vec2(100, 100), TouchPhase::Began);
    // The second finger lands before any frame has passed, so both touches are waiting before the
    // first one can close the pop-up.
    touch(2, Vec2(500, 700), TouchPhase::Began);
    step(framesFor(0.5));
    EXPECT_EQ(counter.closes, 1);
    EXPECT_EQ(talk->getParent(), nullptr);
}

TEST_F(DoctorTest, WithoutAListenerItClosesSilently) {
    TOV_WelcomePeopleTalkProbe talk = open(nullptr);
    tap(Vec2(320, 480));
    step();
    EXPECT_EQ(talk->getParent(), nullptr);
}

TEST_F(DoctorTest, AStageGreetsWithTheDoctorOnceItsGateOpened) {
    show(Scene::create());
    Layer* popUps = Layer::create();
    director()->getRunningScene()->addChild(popUps);
    // Stands for a challenge just won. The greeting must set it back to none, put the pop-up under
    // the given layer and register the listener, all in the one call.
    miniGameUnlockState = kMiniGameUnlockWon;
    CloseCounter counter;
    TOV_WelcomePeopleTalkProbe talk = TOV_WelcomePeopleTalk::greetAfterUnlock(popUps, 1, &counter);
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    EXPECT_EQ(talk->getParent(), popUps);
    EXPECT_EQ(talk->getLocalZOrder(), StagePopUpKit::kPopUpZ);
    EXPECT_TRUE(shows(talk->getText(), "ui_dhnr3.png"));
    tap(Vec2(320, 480));
    step();
    EXPECT_EQ(counter.closes, 1);
}

}  // namespace
