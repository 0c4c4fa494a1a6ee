// The fixture of a stage's scenario test: the game on its stand-in resources with the shared state
// fresh and the first mother chosen, and the moves every stage is played with (wait for a state,
// one touch a frame, a slide of the finger, the intro card's start button). The frame's globals
// and the shared state are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "AppFrame/GameSharedService.h"
#include "Classes/Story/StoryProbes.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/Host.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "support/GameState.h"
#include "support/Harness.h"
#include "support/JavaCallRecorder.h"
#include "support/NodeCentre.h"

class StageScenario : public ::testing::Test {
protected:
    static constexpr int kSeconds = 60;

    void SetUp() override { startOnStandIns(); }
    void TearDown() override {
        engine::Host::setVideoCompletedHook(nullptr);
        globle_GameId = -1;
        isMiniGamePractice = true;
        targetScore = 0;
        miniGameUnlockState = kMiniGameUnlockNone;
        resetGameSharedState();
        harness.stop();
    }

    void startOnStandIns(HarnessOptions options = HarnessOptions()) {
        options.standInResources = true;
        ASSERT_TRUE(harness.start(options));
        resetGameSharedState();
        GameSharedService::getGameInstance()->setPeopleIndex(1);
        miniGameUnlockState = kMiniGameUnlockNone;
    }
    // As the application does at launch: the Java layer's completion reaches the shared state.
    static void hookVideoCompletion() {
        engine::Host::setVideoCompletedHook([] { GameSharedService::getGameInstance()->onVideoCompleted(); });
    }

    template <class T>
    static T* findIn(engine::Node* root) {
        if (!root) return nullptr;
        if (auto* t = dynamic_cast<T*>(root)) return t;
        for (engine::Node* c : root->getChildren())
            if (T* t = findIn<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    T* running() const {
        return findIn<T>(harness.runningScene());
    }

    // Steps until `done` holds, `frames` at the most; whether it holds.
    bool waitFor(const std::function<bool()>& done, int frames = -1) {
        if (frames < 0) frames = patience;
        for (int i = 0; i < frames && !done(); ++i) harness.step();
        return done();
    }
    // One touch of the finger, then a frame.
    void touch(const engine::Vec2& p, engine::TouchPhase phase) { touch(1, p, phase); }
    void touch(int finger, const engine::Vec2& p, engine::TouchPhase phase) {
        harness.director()->queueTouch(finger, harness.director()->convertToUI(p), phase);
        harness.step();
    }
    // The finger, down at `from`, goes `by` further in `moves` even steps and lifts there.
    void slide(const engine::Vec2& from, const engine::Vec2& by, int moves) {
        for (int k = 1; k <= moves; ++k) touch(from + by * (float(k) / moves), engine::TouchPhase::Moved);
        touch(from + by, engine::TouchPhase::Ended);
    }

    // The intro card of `stageId` shown, its start button tapped once it is up and a second has
    // passed, and the frames until `entered` holds.
    void enterFromIntroCard(int stageId, const std::function<bool()>& entered) {
        harness.director()->replaceScene(TOV_SelectLevelTipLayer::scene(stageId));
        harness.step(2);
        auto* card = running<TOV_SelectLevelTipLayer>();
        ASSERT_TRUE(card);
        ASSERT_TRUE(
            waitFor([&] { return probe(card).getStartItem()->isVisible() && probe(card).getStartItem()->isRunning(); }));
        harness.step(kSeconds);
        harness.tapNode(probe(card).getStartItem());
        ASSERT_TRUE(waitFor(entered, 3 * kSeconds));
    }
    // The last scene logged is the display screen.
    bool onDisplayScreen() const {
        return !harness.scenesLogged().empty() && harness.scenesLogged().back() == "TOV_DisplayScene";
    }

    int patience = 20 * kSeconds;  // how long a wait may take by default
    mutable Harness harness;
    JavaCallRecorder calls;
};
