// A running scene holding one skeleton node of the fixture skeleton, with every listener recorded
// as text together with the entry its track held at that moment.
#pragma once

#include "Fixture.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

class SkeletonNodeTest : public EngineTest {
protected:
    using V = std::vector<std::string>;

    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = engine::SkeletonAnimation::createWithData(fixture::load());
        ASSERT_TRUE(node);
        scene->addChild(node);
        // Listeners go on last, so the list holds nothing from loading the skeleton or adding the
        // node.
        listen(node);
    }

    // The lambdas keep plain pointers to the fixture and to n, so both must outlive the callbacks.
    // Every node passed here writes to the same list.
    void listen(engine::SkeletonAnimation* n) {
        n->setStartListener([this, n](int t) { record(n, "start", t); });
        n->setEndListener([this, n](int t) { record(n, "end", t); });
        n->setCompleteListener([this, n](int t, int loops) { record(n, "complete " + std::to_string(loops), t); });
        n->setEventListener([this, n](int t, const engine::skeleton::Event& e) {
            record(n, "event " + e.name() + " " + std::to_string(e.intValue), t);
            // The event is recorded first, so anything a test's hook triggers comes after it in
            // the list.
            if (onEvent) onEvent(t, e);
        });
    }

    void record(engine::SkeletonAnimation* n, const std::string& what, int track) {
        engine::skeleton::TrackEntry* cur = n->getCurrent(track);
        // Loop count 2 on track 0 playing "walk" reads "complete 2 0 [walk]"; an empty track shows
        // "-".
        calls.push_back(what + " " + std::to_string(track) + " [" + (cur ? cur->animationName() : "-") + "]");
    }

    V take() {
        V out;
        // Swapping empties the list, so the next take() returns only later calls.
        out.swap(calls);
        return out;
    }

    engine::Scene* scene = nullptr;
    engine::SkeletonAnimation* node = nullptr;
    V calls;
    std::function<void(int, const engine::skeleton::Event&)> onEvent;
};
