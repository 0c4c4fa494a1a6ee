/*
 * Checks the scene tree's basic rules: transforms and bounding boxes, draw order, entering and
 * leaving a running scene, pausing and cleanup, and the refusal of a second parent or a cycle.
 * Geometry tests work on loose nodes, while lifecycle tests first start a scene, because nodes
 * enter and tick only under a running parent. Timed tests count frames through step(), at 60
 * frames to a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// The tolerance absorbs the rounding of sines and cosines in rotated boxes; what names the failing
// case, since many share this helper.
void expectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
    constexpr float kEps = 1e-3f;
    EXPECT_NEAR(r.origin.x, x, kEps) << what;
    EXPECT_NEAR(r.origin.y, y, kEps) << what;
    EXPECT_NEAR(r.size.width, w, kEps) << what;
    EXPECT_NEAR(r.size.height, h, kEps) << what;
}

// Records its lifecycle calls into a shared log.
struct Probe : Node {
    // Borrowed, not owned: the vector must outlive the probe's last enter or exit. It is null
    // until make sets it and the hooks don't check, so probes are to be built through make.
    std::vector<std::string>* log = nullptr;
    static Probe* make(const std::string& name, std::vector<std::string>* log) {
        Probe* p = create();
        p->setName(name);
        p->log = log;
        return p;
    }
    ENGINE_CREATE_FUNC(Probe)
    void onEnter() override {
        // Logged before the base call, which passes the event on to the children. Logging
        // afterwards would put the child's line ahead of its parent's.
        log->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        log->push_back("exit " + getName());
        Node::onExit();
    }
};
}  // namespace

class NodeTest : public EngineTest {};

TEST_F(NodeTest, BoundingBoxIsTheAxisAlignedBoxOfTheTransformedContent) {
    // The content is 40 x 20 at (100, 50). A centred anchor moves the corner to 100 - 20 and 50 -
    // 10, thus (80, 40). At 45 degrees each half extent is (20 + 10) / sqrt(2), about 21.2, so the
    // box is a square of side 42.4 starting near (78.8, 28.8).
    const struct {
        const char* what;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        float x, y, w, h;
    } cases[] = {
        {"plain, anchor at the corner", {0, 0}, 1, 1, 0, 100, 50, 40, 20},
        {"centred anchor", {0.5f, 0.5f}, 1, 1, 0, 80, 40, 40, 20},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 0.5f, 0, 60, 45, 80, 10},
        {"rotated 90 about the centre", {0.5f, 0.5f}, 1, 1, 90, 90, 30, 20, 40},
        {"rotated 90 about the corner (clockwise)", {0, 0}, 1, 1, 90, 100, 10, 20, 40},
        {"mirrored", {0, 0}, -1, 1, 0, 60, 50, 40, 20},
        {"rotated 45",
         {0.5f, 0.5f},
         1,
         1,
         45,
         100 - 30 / std::sqrt(2.0f) * 1.0f,
         50 - 30 / std::sqrt(2.0f),
         60 / std::sqrt(2.0f),
         60 / std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        n->setContentSize(Size(40, 20));
        n->setPosition(100, 50);
        n->setAnchorPoint(c.anchor);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        expectRect(n->getBoundingBox(), c.x, c.y, c.w, c.h, c.what);
    }
}

TEST_F(NodeTest, RotationIsClockwiseAndConversionsRoundTrip) {
    Node* parent = Node::create();
    parent->setPosition(200, 300);
    parent->setRotation(90);
    Node* child = Node::create();
    parent->addChild(child);
    child->setPosition(10, 0);
    const Vec2 world = child->convertToWorldSpace(Vec2::ZERO);
    EXPECT_NEAR(world.x, 200, 1e-4);
    EXPECT_NEAR(world.y, 290, 1e-4) << "+x turns to -y under a clockwise quarter turn";

    // Mirroring, uneven scale and a second rotation together skew the child's space, so the way
    // back works only with a true inverse of the whole matrix, not by undoing angle and scale
    // separately.
    parent->setScale(-0.9f, 1.5f);
    child->setRotation(-50);
    child->setAnchorPoint(Vec2(0.5f, 1));
    child->setContentSize(Size(8, 30));
    const Vec2 p(123, 456);
    const Vec2 back = child->convertToWorldSpace(child->convertToNodeSpace(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    // With the anchor at (0.5, 1) of an 8 x 30 box, an anchor offset applied in just one of the
    // two directions would show here.
    const Vec2 ar = child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(Vec2(3, 4)));
    EXPECT_NEAR(ar.x, 3, 1e-3);
    EXPECT_NEAR(ar.y, 4, 1e-3);
}

TEST_F(NodeTest, ASingularTransformPutsEveryPointOutside) {
    Node* board = Node::create();
    board->setContentSize(Size(100, 100));
    board->setScale(0);
    // A scale of 0 has no inverse. The point asked for is the node's own position, where a
    // careless fallback to (0, 0) would count as inside; menus depend on this to ignore an item
    // scaled to nothing.
    const Vec2 local = board->convertToNodeSpace(Vec2(0, 0));
    EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(local));
}

TEST_F(NodeTest, LayersArePlacedByTheCornerButPivotAboutTheCentre) {
    Layer* layer = Layer::create();
    const Size win = director()->getWinSize();
    EXPECT_EQ(layer->getContentSize(), win);
    layer->setPosition(10, 20);
    expectRect(layer->getBoundingBox(), 10, 20, win.width, win.height, "unscaled");
    layer->setScale(0.5f);
    // Half size about the centre leaves a quarter of the window on each side: in a 640 x 960
    // window the box starts at (10 + 160, 20 + 240) and measures 320 x 480.
    expectRect(layer->getBoundingBox(), 10 + win.width / 4, 20 + win.height / 4, win.width / 2, win.height / 2,
               "scaled about its centre");
}

TEST_F(NodeTest, DrawingOrderIsNegativeChildrenThenSelfThenTheRestInAddOrder) {
    Node* root = Node::create();
    root->setName("root");
    auto add = [&](const char* name, int z) {
        Node* n = Node::create();
        n->setName(name);
        root->addChild(n, z);
        return n;
    };
    add("a0", 0);
    Node* b0 = add("b0", 0);
    add("m1", -1);
    add("p2", 2);
    add("c0", 0);
    // The -5 ranks this node only within b0: it is drawn just before b0 but still after c0, which
    // comes earlier among root's children.
    b0->addChild(Node::create(), -5);
    b0->getChildren().at(0)->setName("b0-under");
    root->reorderChild(b0, 0);  // goes after its equals
    std::vector<Node*> order;
    root->collectDrawOrder(order, false);
    std::vector<std::string> names;
    for (Node* n : order) names.push_back(n->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"m1", "root", "a0", "c0", "b0-under", "b0", "p2"}));

    b0->setVisible(false);
    order.clear();
    // The flag asks for visible nodes only. Hiding b0 also takes out b0-under, so seven entries
    // become five.
    root->collectDrawOrder(order, true);
    EXPECT_EQ(order.size(), 5u) << "the hidden node and its subtree are not drawn";
}

TEST_F(NodeTest, EnteringRunsParentsBeforeChildrenAndAddingToARunningParentEnters) {
    std::vector<std::string> log;
    Scene* scene = runScene();
    Probe* parent = Probe::make("parent", &log);
    // The parent is not running yet, so nothing is logged here; both entries come when the parent
    // joins the running scene, without a step.
    parent->addChild(Probe::make("child", &log));
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child"}));
    EXPECT_TRUE(parent->getChildren().at(0)->isRunning());
    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child"}));
}

TEST_F(NodeTest, CleanupStopsTheWholeSubtreeForGoodButPlainRemovalOnlyPauses) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    // 60 points in one second is one point a frame, so the position can be read as a count of the
    // frames the action has run.
    child->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(6);
    // Removal drops the tree's reference, so this one keeps the parent alive while it is outside
    // the scene. It is given back only after the scene holds the node again.
    parent->retain();
    // Without cleanup the schedule and the action are merely suspended: the six frames outside add
    // nothing, and the next six in the scene bring both to 12.
    parent->removeFromParentAndCleanup(false);
    step(6);
    EXPECT_EQ(ticks, 6);
    EXPECT_FLOAT_EQ(child->getPositionX(), 6.0f);
    scene->addChild(parent);
    step(6);
    EXPECT_EQ(ticks, 12) << "resumed where it stopped";
    EXPECT_FLOAT_EQ(child->getPositionX(), 12.0f);
    // The default removal cleans up, child included, so adding the parent back revives neither the
    // schedule nor the action.
    parent->removeFromParent();
    scene->addChild(parent);
    parent->release();
    step(6);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTest, AnExplicitPauseSurvivesExitAndReentry) {
    Scene* scene = runScene();
    Node* mother = Node::create();
    Node* arrow = Node::create();
    mother->addChild(arrow);
    scene->addChild(mother);
    int motherTicks = 0, arrowTicks = 0;
    mother->schedule([&](float) { ++motherTicks; }, "m");
    arrow->schedule([&](float) { ++arrowTicks; }, "a");
    // Two pauses overlap from here: this explicit one and the one caused by leaving the scene.
    // Re-entry may lift only the second.
    mother->pause();
    director()->pushScene(Scene::create());
    step(3);
    director()->popScene();
    step(3);
    EXPECT_TRUE(mother->isRunning());
    EXPECT_EQ(motherTicks, 0) << "re-entry does not lift the game's pause";
    EXPECT_GT(arrowTicks, 0) << "children are not paused with it";
    mother->resume();
    step();
    EXPECT_EQ(motherTicks, 1);
}

TEST_F(NodeTest, OpacityAndColourStayWithTheNode) {
    LayerColor* shade = LayerColor::create();
    EXPECT_EQ(shade->getFillColor(), Color4B(0, 0, 0, 0));
    EXPECT_EQ(shade->getContentSize(), director()->getWinSize());
    Node* panel = Node::create();
    shade->addChild(panel);
    shade->setOpacity(150);
    shade->setColor(Color3B(50, 50, 50));
    // Unlike a menu, a layer does not pass its opacity or colour on: the child keeps full opacity
    // and white.
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(panel->getColor(), Color3B::WHITE);
    LayerColor* flash = LayerColor::create(Color4B(200, 200, 200, 255), 30, 40);
    EXPECT_EQ(flash->getFillColor(), Color4B(200, 200, 200, 255));
    EXPECT_EQ(flash->getContentSize(), Size(30, 40));
}

TEST_F(NodeTest, TreeQueriesAndRefusals) {
    Node* root = Node::create();
    Node* a = Node::create();
    root->addChild(a, 3, 10);
    EXPECT_EQ(root->getChildByTag(10), a);
    EXPECT_EQ(a->getLocalZOrder(), 3);
    Node* other = Node::create();
    // A refused add logs and changes nothing, so a stays under root. Moving a node takes a removal
    // first.
    other->addChild(a);
    EXPECT_EQ(a->getParent(), root) << "a node has one parent";
    EXPECT_TRUE(Log::contains("already has a parent"));
    // root is already an ancestor of a; accepting it would close a loop that any walk through the
    // tree could not leave.
    a->addChild(root);
    EXPECT_EQ(root->getParent(), nullptr) << "no cycles";
    root->removeChildByTag(10);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}
