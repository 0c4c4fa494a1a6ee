#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFrame/KLTouchableSprite.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/platform/Application.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {

constexpr Color4B kGreen(0, 200, 0, 255);

// Records the reports of a drag, with the sprite's position at each.
struct Recorder : KLTouchableSpriteDelegate {
    std::vector<std::string> events;
    std::vector<Vec2> positions;
    void note(const char* what, KLTouchableSprite* s) {
        events.push_back(what);
        positions.push_back(s->getPosition());
    }
    void didStartMovingSprite(KLTouchableSprite* s) override { note("start", s); }
    void didMoveSprite(KLTouchableSprite* s) override { note("move", s); }
    void didEndMovingSprite(KLTouchableSprite* s) override { note("end", s); }
    void didStartMovingSpriteWithTouch(KLTouchableSprite* s, Touch*) override { note("start+touch", s); }
    void didEndMovingSpriteWithTouch(KLTouchableSprite* s, Touch*) override { note("end+touch", s); }
};

}  // namespace

class TouchableSpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root.addPng("thin.png", 30, 80, kGreen);
        root.addPng("big.png", 120, 120, kGreen);
        scene = runScene();
        below = Node::create();
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBelow;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, below);
        scene->addChild(below);
    }
    void TearDown() override {
        Application::setTargetPlatform(Platform::Android);
        EngineTest::TearDown();
    }

    KLTouchableSprite* place(const char* file, const Vec2& at, Node* parent = nullptr) {
        KLTouchableSprite* s = KLTouchableSprite::create(file);
        s->setPosition(at);
        s->setDelegate(&recorder);
        (parent ? parent : scene)->addChild(s, 1);
        step();  // listeners registered in a frame are asked from the next one
        return s;
    }
    void drag(const Vec2& from, const Vec2& to, int id = 1) {
        touch(id, from, TouchPhase::Began);
        step();
        touch(id, to, TouchPhase::Moved);
        step();
        touch(id, to, TouchPhase::Ended);
        step();
    }

    fixtures::TempResourceRoot root;
    EmptyApplication app;  // the device the platform queries ask
    Scene* scene = nullptr;
    Node* below = nullptr;
    int touchesBelow = 0;
    Recorder recorder;
};

TEST_F(TouchableSpriteTest, CreateFailsWithoutAPicture) {
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    EXPECT_EQ(KLTouchableSprite::create("missing.png"), nullptr);
    EXPECT_EQ(KLTouchableSprite::create(nullptr), nullptr);
}

TEST_F(TouchableSpriteTest, DefaultHitBoxGrowsSmallPicturesAboutTheirCentre) {
    KLTouchableSprite* thin = KLTouchableSprite::create("thin.png");
    EXPECT_EQ(thin->getRect(), Rect(-10, 0, 50, 80));
    EXPECT_EQ(KLTouchableSprite::create("big.png")->getRect(), Rect(0, 0, 120, 120));
    // A set rectangle replaces the box completely, even below the minimum side.
    thin->setRect(Rect(5, 5, 4, 4));
    EXPECT_EQ(thin->getRect(), Rect(5, 5, 4, 4));
    // Tablets get the larger minimum; so do wide phones, not narrow ones.
    Application::setTargetPlatform(Platform::iPad);
    EXPECT_EQ(KLTouchableSprite::create("big.png")->getRect(), Rect(0, 0, 120, 120));
    EXPECT_EQ(KLTouchableSprite::create("thin.png")->getRect(), Rect(-35, -10, 100, 100));
    Application::setTargetPlatform(Platform::iPhone);
    EXPECT_TRUE(KLTouchableSprite::shouldShowHighRetinaImages());
    director()->setDesignResolutionSize(320, 480);
    EXPECT_FALSE(KLTouchableSprite::shouldShowHighRetinaImages());
}

TEST_F(TouchableSpriteTest, DragKeepsTheGrabOffsetAndReportsInOrder) {
    KLTouchableSprite* s = place("big.png", Vec2(200, 200));
    drag(Vec2(230, 180), Vec2(330, 230));  // grabbed 30 right of and 20 below the centre
    EXPECT_EQ(s->getPosition(), Vec2(300, 250));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "start+touch", "move", "end", "end+touch"}));
    EXPECT_EQ(recorder.positions[2], Vec2(300, 250));  // the listener sees the new position
    EXPECT_FALSE(s->isDragging());
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(TouchableSpriteTest, TouchOnTheBoxEdgeIsClaimedAndOneBeyondPassesOn) {
    KLTouchableSprite* s = place("thin.png", Vec2(100, 100));  // box x from 75 to 125, y 60 to 140
    touch(1, Vec2(75, 140), TouchPhase::Began);
    step();
    EXPECT_TRUE(s->isDragging());
    touch(1, Vec2(75, 140), TouchPhase::Ended);
    step();
    touch(2, Vec2(74, 100), TouchPhase::Began);
    step();
    EXPECT_FALSE(s->isDragging());
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(TouchableSpriteTest, HitBoxFollowsScaleAndRotation) {
    KLTouchableSprite* s = place("big.png", Vec2(300, 300));
    s->setScale(0.5f);
    touch(1, Vec2(300 + 40, 300), TouchPhase::Began);  // inside unscaled, outside at half size
    step();
    EXPECT_FALSE(s->isDragging());
    touch(1, Vec2(300 + 40, 300), TouchPhase::Ended);
    step();
    s->setScale(1);
    s->setScaleX(3);
    touch(2, Vec2(300 + 150, 300), TouchPhase::Began);
    step();
    EXPECT_TRUE(s->isDragging());
    touch(2, Vec2(300 + 150, 300), TouchPhase::Ended);
    step();

    // The thin box (50 x 80 about the centre) turned a quarter lies across.
    KLTouchableSprite* thin = place("thin.png", Vec2(100, 700));
    const Vec2 right(100 + 35, 700), above(100, 700 + 35);
    struct Case {
        float rotation;
        Vec2 at;
        bool claimed;
    };
    const Case cases[] = {{0, right, false}, {0, above, true}, {90, right, true}, {90, above, false}};
    int id = 3;
    for (const Case& c : cases) {
        thin->setRotation(c.rotation);
        touch(id, c.at, TouchPhase::Began);
        step();
        EXPECT_EQ(thin->isDragging(), c.claimed) << c.rotation << " at " << c.at.x << "," << c.at.y;
        touch(id, c.at, TouchPhase::Ended);
        step();
        ++id;
    }
}

TEST_F(TouchableSpriteTest, HiddenSpriteOrHiddenAncestorClaimsNothing) {
    Node* parent = Node::create();
    scene->addChild(parent, 1);
    KLTouchableSprite* s = place("big.png", Vec2(200, 200), parent);
    parent->setVisible(false);
    drag(Vec2(200, 200), Vec2(260, 260));
    EXPECT_EQ(s->getPosition(), Vec2(200, 200));
    parent->setVisible(true);
    s->setVisible(false);
    drag(Vec2(200, 200), Vec2(260, 260), 2);
    EXPECT_EQ(s->getPosition(), Vec2(200, 200));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(touchesBelow, 2);
}

TEST_F(TouchableSpriteTest, SwitchingTouchOffMidDragStopsWithoutAReportAndDoesNotResume) {
    KLTouchableSprite* s = place("big.png", Vec2(200, 200));
    touch(1, Vec2(200, 200), TouchPhase::Began);
    step();
    touch(1, Vec2(220, 200), TouchPhase::Moved);
    step();
    s->setTouchEnabled(false);
    EXPECT_FALSE(s->isDragging());
    s->setTouchEnabled(true);
    touch(1, Vec2(260, 200), TouchPhase::Moved);
    step();
    touch(1, Vec2(260, 200), TouchPhase::Ended);
    step();
    EXPECT_EQ(s->getPosition(), Vec2(220, 200));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "start+touch", "move"}));
    // Enabling an idle sprite again changes nothing.
    s->setTouchEnabled(true);
    EXPECT_TRUE(s->isTouchEnabled());
}

TEST_F(TouchableSpriteTest, DisabledSpriteLetsTouchesThrough) {
    KLTouchableSprite* s = place("big.png", Vec2(200, 200));
    s->setTouchEnabled(false);
    drag(Vec2(200, 200), Vec2(300, 300));
    EXPECT_EQ(s->getPosition(), Vec2(200, 200));
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(TouchableSpriteTest, TopmostOfTwoOverlappingSpritesTakesTheTouch) {
    KLTouchableSprite* under = place("big.png", Vec2(200, 200));
    Recorder other;
    KLTouchableSprite* over = KLTouchableSprite::create("big.png");
    over->setPosition(Vec2(220, 200));
    over->setDelegate(&other);
    scene->addChild(over, 2);
    step();
    drag(Vec2(210, 200), Vec2(250, 200));
    EXPECT_EQ(over->getPosition(), Vec2(260, 200));
    EXPECT_EQ(under->getPosition(), Vec2(200, 200));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(TouchableSpriteTest, SecondFingerRestartsTheDragAndEitherEndEndsIt) {
    KLTouchableSprite* s = place("big.png", Vec2(200, 200));
    touch(1, Vec2(200, 200), TouchPhase::Began);
    step();
    touch(2, Vec2(240, 200), TouchPhase::Began);
    step();
    touch(2, Vec2(250, 200), TouchPhase::Moved);  // relative to the second finger's point
    step();
    EXPECT_EQ(s->getPosition(), Vec2(210, 200));
    touch(1, Vec2(200, 200), TouchPhase::Ended);
    step();
    EXPECT_FALSE(s->isDragging());
    touch(2, Vec2(300, 200), TouchPhase::Moved);
    step();
    EXPECT_EQ(s->getPosition(), Vec2(210, 200));
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "start"), 2);
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "end"), 1);
}

TEST_F(TouchableSpriteTest, ASecondFingerOffTheSpriteLeavesTheDragGoing) {
    KLTouchableSprite* s = place("big.png", Vec2(200, 200));
    touch(1, Vec2(200, 200), TouchPhase::Began);
    step();
    touch(2, Vec2(500, 700), TouchPhase::Began);  // on the empty screen
    step();
    EXPECT_TRUE(s->isDragging());
    touch(1, Vec2(230, 240), TouchPhase::Moved);
    step();
    EXPECT_EQ(s->getPosition(), Vec2(230, 240));
    touch(1, Vec2(230, 240), TouchPhase::Ended);
    step();
    EXPECT_FALSE(s->isDragging());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "start+touch", "move", "end", "end+touch"}));
    EXPECT_EQ(touchesBelow, 1) << "the second finger went on to what lies below";
}

TEST_F(TouchableSpriteTest, WithoutADelegateTheSpriteStillFollows) {
    KLTouchableSprite* s = place("big.png", Vec2(200, 200));
    s->setDelegate(nullptr);
    drag(Vec2(200, 200), Vec2(260, 230));
    EXPECT_EQ(s->getPosition(), Vec2(260, 230));
}

TEST_F(TouchableSpriteTest, CoveredAndUncoveredSceneKeepsOneListener) {
    KLTouchableSprite* s = place("big.png", Vec2(200, 200));
    director()->pushScene(Scene::create());
    step();
    director()->popScene();
    step(2);
    EXPECT_EQ(director()->getEventDispatcher()->countListenersFor(s), 1u);
    drag(Vec2(200, 200), Vec2(230, 200));
    EXPECT_EQ(s->getPosition(), Vec2(230, 200));
}
