#include <gtest/gtest.h>

#include "MiniGames/Protocol/MiniGameActor.h"
#include "support/EngineTest.h"

using namespace MiniGamePlayProtocol;

namespace {

// Leaves after a set number of steps and records every step it made.
class CountingActor : public MiniGameActor {
public:
    ENGINE_CREATE_FUNC(CountingActor)
    int stepsBeforeLeaving = 1;
    int* steps = nullptr;
    bool* destroyed = nullptr;
    ~CountingActor() override {
        if (destroyed) *destroyed = true;
    }

protected:
    Step stepFrame() override {
        ++*steps;
        // Touching itself here is safe: leaving happens after the step returns.
        setPositionX(getPositionX() + 1);
        return *steps >= stepsBeforeLeaving ? Step::Leave : Step::Stay;
    }
};

}  // namespace

class Actor : public EngineTest {};

TEST_F(Actor, LeavesAfterItsOwnStepAndIsNeverSteppedAgain) {
    engine::Scene* scene = runScene();
    int steps = 0;
    bool destroyed = false;
    CountingActor* a = CountingActor::create();
    a->steps = &steps;
    a->destroyed = &destroyed;
    a->stepsBeforeLeaving = 3;
    scene->addChild(a);  // the parent holds the only lasting reference

    step(3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    step(5);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(destroyed);  // released once the frame it left in was over
}

TEST_F(Actor, AnOwnerCanTakeItOutOfPlay) {
    engine::Scene* scene = runScene();
    int steps = 0;
    CountingActor* a = CountingActor::create();
    a->steps = &steps;
    a->stepsBeforeLeaving = 100;
    engine::RefPtr<CountingActor> keep(a);
    scene->addChild(a);
    step(2);
    a->leavePlay();
    a->leavePlay();  // a second removal does nothing
    EXPECT_TRUE(a->hasLeft());
    EXPECT_EQ(a->getParent(), nullptr);
    step(2);
    EXPECT_EQ(steps, 2);
}
