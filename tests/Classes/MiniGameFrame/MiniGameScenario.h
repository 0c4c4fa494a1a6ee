// The fixture of a mini-game's scenario test: the host running with the game registered in the
// frame, the frame's globals put back afterwards, and the steps every round begins with (the
// hub's cell, the intro's start button, the count-down).
#pragma once

#include <gtest/gtest.h>

#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "support/GameState.h"
#include "support/Harness.h"

template <class Game>
class MiniGameScenario : public ::testing::Test {
protected:
    static constexpr int kStartDelayFrames = 31;  // the intro's start button to the game's screen
    static constexpr int kCountDownFrames = 241;

    void SetUp() override {
        ASSERT_TRUE(h.start());
        prepare();
        if (HasFatalFailure()) return;
        Game::registerInFrame();
    }
    void TearDown() override {
        globle_GameId = -1;
        isMiniGamePractice = true;
        targetScore = 0;
        miniGameUnlockState = kMiniGameUnlockNone;
        h.stop();
    }
    // What a game needs in place before it is registered (pictures, a seed).
    virtual void prepare() {}

    template <class T>
    T* on() const {
        return findLayer<T>(h.runningScene());
    }
    Game* game() const { return on<Game>(); }

    // The hub shown, as after a gate challenge, and the game's cell tapped: a practice round of it
    // is set and its intro shows.
    void openFromHub(int gameId) {
        leaveAsAGateChallengeDoes();
        h.director()->pushScene(MiniGameMainPage::scene(4, false));
        h.step(3);
        auto* grid = on<MiniGameScrollView>();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(h.tapNode(grid->getMenu()->getChildByTag(gameId)));
        h.step();
        EXPECT_EQ(globle_GameId, gameId);
        EXPECT_TRUE(isMiniGamePractice);
    }
    // The intro's start button and its delay: the game's screen runs.
    void startFromIntro() {
        ASSERT_NE(on<MiniGameReminder>(), nullptr);
        ASSERT_TRUE(h.tapNode(on<MiniGameReminder>()->getStartItem()));
        h.step(kStartDelayFrames);
        ASSERT_NE(game(), nullptr);
    }
    // The count-down over: the play runs.
    void waitForCountDown() {
        h.step(kCountDownFrames);
        ASSERT_EQ(game()->getPlay().state(), 0);
    }

    Harness h;
};
