// The prompt sprite: made from a picture or not at all, blinking in a 1 s round that starts
// from the shown picture, and the drag hint's round of 1.45 s.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Stages/StagesFixture.h"
#include "Stages/TOV_PromptSp.h"

using namespace engine;

namespace {

class PromptTest : public StagesTest {
protected:
    TOV_PromptSp* shown() {
        picture("common/ui_jt.png", 40, 60);
        show(Scene::create());
        TOV_PromptSp* prompt = TOV_PromptSp::spriteWithFileName("common/ui_jt.png");
        if (prompt) director()->getRunningScene()->addChild(prompt);
        return prompt;
    }
};

TEST_F(PromptTest, AMissingPictureGivesNothing) {
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    EXPECT_EQ(TOV_PromptSp::spriteWithFileName("common/none.png"), nullptr);
    EXPECT_EQ(TOV_PromptSp::spriteWithFileName(nullptr), nullptr);
    TextureCache::getInstance()->setPlaceholdersEnabled(true);
}

TEST_F(PromptTest, ANewPromptIsShownAndPlacedWhereAsked) {
    TOV_PromptSp* prompt = shown();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->getShow());
    EXPECT_EQ(prompt->getContentSize(), Size(40, 60));
    prompt->setShow(false);
    EXPECT_FALSE(prompt->getShow());
    prompt->setPromptPoint(Vec2(12, 34));
    EXPECT_EQ(prompt->getPosition(), Vec2(12, 34));
}

TEST_F(PromptTest, TheBlinkHoldsFirstThenFadesOutAndInForEver) {
    TOV_PromptSp* prompt = shown();
    prompt->promptPlayBlinkAnimation();
    // Opacity at points of a round. The first round fades in from the full picture, so it holds
    // 0.4 s; later rounds fade in from nothing.
    struct Mark {
        double seconds;
        int opacity;
    };
    const std::vector<Mark> first = {{0.2, 255}, {0.4, 255}, {0.65, 128}, {0.9, 0}, {0.97, 0}};
    const std::vector<Mark> later = {{0.15, 128}, {0.3, 255}, {0.4, 255}, {0.65, 128}, {0.9, 0}, {0.97, 0}};
    const int kOneFrameOfFadeIn = 15;  // 255 over 0.3 s, a frame's worth
    int frame = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Mark& m : round == 0 ? first : later) {
            // The blink's first step is in the frame after it was asked for.
            const int target = framesFor(round + m.seconds) + 1;
            step(target - frame);
            frame = target;
            EXPECT_NEAR(prompt->getOpacity(), m.opacity, kOneFrameOfFadeIn) << "round " << round << " at " << m.seconds;
        }
    }
    EXPECT_EQ(prompt->getNumberOfRunningActions(), 1u);
}

TEST_F(PromptTest, TheDragHintTiltsMovesAndSnapsBackEveryRound) {
    TOV_PromptSp* prompt = shown();
    const Vec2 from(100, 100), to(300, 200);
    prompt->setPosition(from);
    prompt->promptPlayMoveAnimaton(from, to);
    EXPECT_EQ(prompt->getAnchorPoint(), Vec2(0, 1));
    for (int round = 0; round < 2; ++round) {
        const int start = framesFor(round * 1.45);
        step(framesFor(round * 1.45 + 0.2) - start + (round == 0 ? 1 : 0));
        EXPECT_NEAR(prompt->getRotation(), -15, 0.01) << round;
        step(framesFor(0.7));
        EXPECT_NEAR(prompt->getPosition().x, to.x, 0.01) << round;
        EXPECT_NEAR(prompt->getPosition().y, to.y, 0.01) << round;
        step(framesFor(0.35));
        EXPECT_NEAR(prompt->getRotation(), 0, 0.01) << round;
        EXPECT_NEAR(prompt->getPosition().x, from.x, 0.01) << round;
        step(framesFor(0.2) - (round == 0 ? 1 : 0));
    }
    EXPECT_EQ(prompt->getNumberOfRunningActions(), 1u) << "still going";
    prompt->removeFromParentAndCleanup(true);
    EXPECT_EQ(prompt->getNumberOfRunningActions(), 0u);
}

}  // namespace
