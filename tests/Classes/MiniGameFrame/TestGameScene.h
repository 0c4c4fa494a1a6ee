// A small game for the frame's scenario tests: it implements the three delegate interfaces,
// counts what the overlays call, and on ToResult adds the result screen the frame expects
// (practice or challenge) with the score, coins and high score it was given.
#pragma once

#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class TestGameLayer : public engine::Layer,
                      public MiniGameCountDownFinishedDelegate,
                      public MiniGameTapLayerFinishedDelegate,
                      public MiniGameGameOverDelegate {
public:
    ENGINE_CREATE_FUNC(TestGameLayer)

    void goStart() override { ++starts; }
    void ToResult() override {
        ++results;
        const int coins = miniGameCoinsForScore(globle_GameId, score);
        engine::Scene* result = isMiniGamePractice ? MiniGameResult::scene(score, coins, highScore)
                                                   : MiniGameResultLayer::scene(score, coins, highScore);
        engine::Director::getInstance()->getRunningScene()->addChild(result, 10);
    }

    // Builds a scene holding one test game; the game is tagged so tests can find it.
    static constexpr int kTag = 4242;
    static engine::Scene* scene() {
        engine::Scene* s = engine::Scene::create();
        TestGameLayer* game = create();
        s->addChild(game, 0, kTag);
        ++built;
        return s;
    }
    static TestGameLayer* in(engine::Scene* s) {
        return s ? static_cast<TestGameLayer*>(s->getChildByTag(kTag)) : nullptr;
    }

    int starts = 0;
    int results = 0;
    int score = 0;
    int highScore = 0;
    static inline int built = 0;

protected:
    TestGameLayer() = default;
};
