// The ladder game played through the host by a careful child, for the tests that win it as a
// challenge: the child jumps over every cloud that carries a bomb until the target is reached.
#pragma once

#include <cstddef>
#include <cstdint>

#include <gtest/gtest.h>

#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"

class LadderPlay : public MiniGameScenario<MiniGameJumpLadderScene> {
protected:
    static constexpr int kFlightFrames = 12;
    static constexpr int kPlayFrames = 2700;

    // The child looks at the next cloud and jumps over it when it carries a bomb.
    void jumpOnce() {
        LadderStair* stair = game()->getStair();
        const size_t next = static_cast<size_t>(stair->getCurrentStep()) + 1;
        const bool bombNext = next < stair->getSteps().size() && stair->getSteps().at(next)->isBomb();
        h.tapNode(bombNext ? game()->getTwoStepItem() : game()->getOneStepItem());
        h.step(kFlightFrames);
    }
    // Careful jumps until the score reaches the challenge's target.
    void reachTheTarget() {
        const uint64_t giveUp = h.frames() + kPlayFrames;
        while (game()->getPlay().score() < targetScore) {
            ASSERT_EQ(game()->getPlay().state(), 0) << "the careful child never lands on a bomb";
            ASSERT_LT(h.frames(), giveUp) << "the target was never reached";
            jumpOnce();
        }
    }
};
