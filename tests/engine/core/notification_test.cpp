/*
 * Checks that NotificationCenter calls observers during the post itself, filters them by name and
 * sender, and copes with observers that vanish before or during a post. The tests work on the one
 * shared center and read their counters or recorded pointers right after postNotification returns,
 * with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
struct Watcher : Ref {
    std::vector<Ref*> got;
    void seen(Ref* object) { got.push_back(object); }
};
}  // namespace

class NotificationTest : public EngineTest {
protected:
    NotificationCenter& center() { return *NotificationCenter::getInstance(); }
};

TEST_F(NotificationTest, DeliversSynchronouslyByNameAndSenderFilter) {
    RefPtr<Watcher> any(new Watcher());
    // Gives up the reference from new, which leaves the RefPtr as the owner.
    any->release();
    RefPtr<Watcher> filtered(new Watcher());
    filtered->release();
    RefPtr<Watcher> sender(new Watcher());
    sender->release();
    center().addObserver(any.get(), &Watcher::seen, "VIDEO");
    center().addObserver(any.get(), &Watcher::seen, "VIDEO");  // once per target and name
    center().addObserver(filtered.get(), &Watcher::seen, "VIDEO", sender.get());
    center().postNotification("VIDEO");
    center().postNotification("VIDEO", sender.get());
    center().postNotification("OTHER");
    // Two posts matched the name, so there are two entries: null for the post without a sender,
    // then the sender. A second registration would have doubled them.
    EXPECT_EQ(any->got, (std::vector<Ref*>{nullptr, sender.get()}));
    EXPECT_EQ(filtered->got, (std::vector<Ref*>{sender.get()}));
    EXPECT_EQ(center().removeAllObservers(any.get()), 1);
    center().postNotification("VIDEO");
    EXPECT_EQ(any->got.size(), 2u);
}

TEST_F(NotificationTest, ANodeDestroyedWhileObservingIsNoLongerCalled) {
    struct Listening : Node {
        int* calls = nullptr;
        void seen(Ref*) { ++*calls; }
    };
    // Lives outside the node, so it can still be read after the node is destroyed.
    int calls = 0;
    auto* node = new Listening();
    node->calls = &calls;
    center().addObserver(node, &Listening::seen, "N");
    center().postNotification("N");
    node->release();
    // The node is gone here, and its pointer serves only as a key for the lookup.
    EXPECT_FALSE(center().hasObserver(node, "N"));
    center().postNotification("N");
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationTest, ObserversRemovedDuringAPostAreNotCalled) {
    Watcher* first = new Watcher();
    Watcher* second = new Watcher();
    int secondCalls = 0;
    center().addObserver(
        first,
        [&](Ref*) {
            center().removeObserver(second, "N");
            second->release();  // gone for good, as in a destructor
            second = nullptr;
            center().addObserver(
                first, [](Ref*) {}, "LATER");
        },
        "N");
    center().addObserver(
        second, [&](Ref*) { ++secondCalls; }, "N");
    // The first observer runs first and removes the second in mid-post, so the second must be
    // skipped although it was registered when the post began.
    center().postNotification("N");
    EXPECT_EQ(secondCalls, 0);
    center().removeAllObservers(first);
    first->release();
}

TEST_F(NotificationTest, ObserversUnderACoveredSceneStillHear) {
    Scene* game = runScene();
    Node* stage = Node::create();
    game->addChild(stage);
    int heard = 0;
    center().addObserver(
        stage, [&](Ref*) { ++heard; }, "VIDEO");
    director()->pushScene(Scene::create());
    // A frame is stepped so that the pushed scene takes over and the stage stops running.
    step();
    EXPECT_FALSE(stage->isRunning());
    center().postNotification("VIDEO");
    EXPECT_EQ(heard, 1);
    center().removeAllObservers(stage);
}
