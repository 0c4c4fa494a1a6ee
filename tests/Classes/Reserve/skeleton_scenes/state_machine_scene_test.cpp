// The state-machine benches: the row of numbered buttons, and the skeleton driven through the
// state table, with its balloon hit test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Reserve/HelloWorld.h"
#include "Reserve/HelloWorld2.h"
#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"

using namespace engine;

namespace {

class NumberedButtonsScene : public SkeletonScenesTest {};

TEST_F(NumberedButtonsScene, NineTaggedButtonsInARowThatDoNothing) {
    HelloWorld* layer = open<HelloWorld>();
    ASSERT_NE(layer, nullptr);
    // Compares the whole list, so opening the bench must make this one call to the Java side and
    // no other.
    EXPECT_EQ(java.lines(), std::vector<std::string>{"showAD(false)"});
    Menu* menu = layer->getAgeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(kDesign.width / 2, kDesign.height - HelloWorld::kMenuBelowTop));
    const int tags[] = {1, 3, 6, 12, 18, 22, 26, 29, 30};
    ASSERT_EQ(menu->getChildrenCount(), std::size(tags));
    // Starts a full screen width left of the origin, so the first button passes and the later ones
    // must each stand further right than the one before.
    float lastX = -kDesign.width;
    for (size_t i = 0; i < std::size(tags); ++i) {
        Node* item = menu->getChildren().at(i);
        EXPECT_EQ(item->getTag(), tags[i]);
        EXPECT_EQ(item->getPositionY(), 0);
        EXPECT_GT(item->getPositionX(), lastX);
        lastX = item->getPositionX();
    }
    Log::clear();
    for (Node* item : menu->getChildren()) tapNode(item);
    // The taps must neither change the scene nor end the director: the layer is still the first
    // child of the running scene.
    EXPECT_EQ(director()->getRunningScene()->getChildren().front(), layer);
    EXPECT_FALSE(director()->isEnded());
}

class StateMachineScene : public SkeletonScenesTest {
protected:
    HelloWorld2* openBench() {
        HelloWorld2* layer = open<HelloWorld2>();
        // A fatal ASSERT can't be used in a function that returns a value, so a failure is
        // recorded here and the pointer is handed back as it is.
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    // A state table of the test's own, found before the stand-in one.
    void useStateTable(const std::string& dictBody) {
        const std::string dir = writable() + "states/";
        std::filesystem::create_directories(dir);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its folder joins the search paths.
        std::ofstream(dir + HelloWorld2::kStateTable)
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << dictBody << "</dict></plist>";
        FileUtils::getInstance().addSearchPath(dir, true);
    }
    // Gives an empty string when track 0 is empty, which lets a test table write "nothing playing"
    // as "".
    static std::string playing(SkeletonAnimation* s) {
        return s->getCurrent(0) ? s->getCurrent(0)->animationName() : "";
    }
};

TEST_F(StateMachineScene, StartsInNoneWithTheTableLoggedAndNothingPlaying) {
    HelloWorld2* layer = openBench();
    ASSERT_NE(layer->getSkeleton(), nullptr);
    EXPECT_EQ(layer->getCurrentState(), "none");
    EXPECT_EQ(layer->getNextState(), "");
    EXPECT_EQ(layer->getStateTable().size(), 3u);
    for (const char* state : {"none: ", "flying: ", "popped: "}) EXPECT_EQ(Log::count(state), 1) << state;
    // The machine starts in none without entering it, so the idle animation that belongs to none
    // is not playing yet.
    EXPECT_EQ(layer->getSkeleton()->getCurrent(0), nullptr);
    EXPECT_TRUE(layer->getSkeleton()->getDebugSlotsEnabled());
    EXPECT_EQ(layer->getSkeleton()->getPosition(), Vec2(kDesign.width / 2, HelloWorld2::kSkeletonY));
}

TEST_F(StateMachineScene, TransitionsFollowTheTable) {
    HelloWorld2* layer = openBench();
    SkeletonAnimation* sylph = layer->getSkeleton();
    // The rows run in order on one layer, so each starts from the state the previous one left.
    // Moving or removing a row changes what the later ones should expect.
    const struct {
        const char* condition;
        const char* current;
        const char* next;
        const char* animation;
        bool loop;
    } steps[] = {
        {"rest", "none", "", "", false},             // a condition "none" does not hold
        {"touch", "flying", "flying", "fly", true},  // the start report makes it current
        {"touch", "popped", "popped", "pop", false},
        {"touch", "popped", "popped", "pop", false},  // popped has no touch
        {"rest", "none", "none", "idle", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.condition);
        layer->changeStateWithCondition(s.condition);
        EXPECT_EQ(layer->getCurrentState(), s.current);
        EXPECT_EQ(layer->getNextState(), s.next);
        EXPECT_EQ(playing(sylph), s.animation);
        // After the first row the track is still empty, so there is no loop flag to read.
        if (sylph->getCurrent(0)) {
            EXPECT_EQ(sylph->getCurrent(0)->loop, s.loop);
        }
    }
}

TEST_F(StateMachineScene, ATransitionToAnUnknownStateOnlyMovesTheNextName) {
    HelloWorld2* layer = openBench();
    // In state none the condition "lost" leads to "nowhere", which the table does not define. The
    // next name moves at once, but the current one follows an animation's start report, and no
    // animation starts here.
    layer->changeStateWithCondition("lost");
    EXPECT_EQ(layer->getNextState(), "nowhere");
    EXPECT_EQ(layer->getCurrentState(), "none");
    ASSERT_EQ(layer->getStateTable().count("nowhere"), 1u) << "the lookup adds the name";
    // The lookup leaves a null entry behind, so the table holds one name more than was loaded.
    EXPECT_TRUE(layer->getStateTable().at("nowhere").isNull());
    EXPECT_EQ(layer->getSkeleton()->getCurrent(0), nullptr);
}

TEST_F(StateMachineScene, AFirstStateMissingFromTheTableMakesEveryConditionDoNothing) {
    // The machine begins in none whatever the table holds. This one defines just flying, so there
    // is no entry from which a condition could be looked up.
    useStateTable(
        "<key>flying</key><dict><key>animation_name</key><string>fly</string>"
        "<key>loop</key><true/><key>rest</key><string>none</string></dict>");
    HelloWorld2* layer = openBench();
    for (const char* condition : {"rest", "touch", ""}) layer->changeStateWithCondition(condition);
    EXPECT_EQ(layer->getCurrentState(), "none");
    EXPECT_EQ(layer->getNextState(), "");
    EXPECT_EQ(layer->getSkeleton()->getCurrent(0), nullptr);
}

TEST_F(StateMachineScene, AStateThatIsNotATableIsRefusedWithALogLine) {
    // Here none exists but is a plain string, so it has no conditions to read. Unlike a missing
    // state, this must leave a line in the log.
    useStateTable("<key>none</key><string>idle</string>");
    HelloWorld2* layer = openBench();
    layer->changeStateWithCondition("touch");
    EXPECT_EQ(layer->getNextState(), "");
    EXPECT_TRUE(Log::contains("error: state none is not a table"));
}

TEST_F(StateMachineScene, AMalformedTableLeavesTheMachineInertButTheSceneUp) {
    useStateTable("<key>none</key>");  // a key without a value
    HelloWorld2* layer = openBench();
    ASSERT_NE(layer->getSkeleton(), nullptr);
    // A table that can't be parsed counts as an empty one: the skeleton is still created, and
    // conditions find nothing to act on.
    EXPECT_TRUE(layer->getStateTable().empty());
    layer->changeStateWithCondition("touch");
    EXPECT_EQ(layer->getCurrentState(), "none");
    EXPECT_EQ(layer->getSkeleton()->getCurrent(0), nullptr);
}

// The balloon's picture is 60 by 80 upright around (0, 160) of the skeleton, which stands at
// (320, 200): its box in the layer runs from (290, 320) to (350, 400), edges included.
TEST_F(StateMachineScene, TouchesInsideTheBalloonBoxAreLogged) {
    HelloWorld2* layer = openBench();
    // From the skeleton at (320, 200) the picture's centre is at (320, 360). Taking off half its
    // size, 30 and 40, gives the corner (290, 320).
    const Rect box = layer->attachmentBox();
    EXPECT_NEAR(box.origin.x, 290, 1e-3);
    EXPECT_NEAR(box.origin.y, 320, 1e-3);
    EXPECT_NEAR(box.size.width, 60, 1e-3);
    EXPECT_NEAR(box.size.height, 80, 1e-3);
    // Two opposite corners count as hits, while one point beyond the left edge (289) or the top
    // edge (401) is a miss.
    const struct {
        Vec2 at;
        bool hit;
    } touches[] = {{{320, 360}, true},  {{290, 320}, true},  {{350, 400}, true},
                   {{289, 360}, false}, {{320, 401}, false}, {{100, 700}, false}};
    for (const auto& t : touches) {
        // Without this, the line from an earlier hit would still be in the log and make the misses
        // look like hits.
        Log::clear();
        tap(t.at);
        EXPECT_EQ(Log::contains("------  Touche Attachment balloon_red"), t.hit) << t.at.x << "," << t.at.y;
    }
}

TEST_F(StateMachineScene, TheBoxKeepsItsSizeWhenTheSkeletonIsScaled) {
    HelloWorld2* layer = openBench();
    // The box's lower left corner is (-30, 120) in the skeleton's own space. Doubled, it lands 60
    // left of and 240 above (320, 200), at (260, 440).
    layer->getSkeleton()->setScale(2);
    const Rect box = layer->attachmentBox();
    EXPECT_NEAR(box.origin.x, 320 - 60, 1e-3) << "the corner goes through the node's scale";
    EXPECT_NEAR(box.origin.y, 200 + 240, 1e-3);
    EXPECT_NEAR(box.size.width, 60, 1e-3) << "the size does not";
}

TEST_F(StateMachineScene, AnEmptyBalloonSlotSkipsTheTest) {
    HelloWorld2* layer = openBench();
    // An empty attachment name clears the slot. The tap below goes to (320, 360), which is a hit
    // while the balloon is there.
    ASSERT_TRUE(layer->getSkeleton()->setAttachment(HelloWorld2::kBalloonSlot, ""));
    Log::clear();
    tap(Vec2(320, 360));
    EXPECT_FALSE(Log::contains("Touche Attachment"));
    // Null arguments are fine on this path: with no attachment to test, the handler returns true
    // without reading the touch.
    EXPECT_TRUE(layer->onTouchBegan(nullptr, nullptr)) << "still claimed";
}

TEST_F(StateMachineScene, ThePictureCanBeDraggedAnywhere) {
    HelloWorld2* layer = openBench();
    KLTouchableSprite* picture = layer->getDragPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), Vec2(kDesign.width * HelloWorld2::kDragXShare, HelloWorld2::kDragY));
    EXPECT_FLOAT_EQ(picture->getScale(), HelloWorld2::kDragScale);
    EXPECT_EQ(picture->getLocalZOrder(), HelloWorld2::kDragZ);
    const Vec2 from = picture->getPosition();
    touch(1, from, TouchPhase::Began);
    step();
    // Moves on both axes at once, and the picture must follow by the full offset, with no track or
    // bounds like those of the slider's knob.
    touch(1, from + Vec2(250, 300), TouchPhase::Moved);
    step();
    touch(1, from + Vec2(250, 300), TouchPhase::Ended);
    step();
    EXPECT_EQ(picture->getPosition(), from + Vec2(250, 300));
}

}  // namespace
