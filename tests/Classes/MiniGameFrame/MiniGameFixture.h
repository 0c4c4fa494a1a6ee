// The fixture of the mini-game frame tests: a clean engine, a fresh writable folder with an
// empty settings store, a silent audio record, the frame's globals at their start values, no
// game registered and no prize record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSharedService.h"
#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

class MiniGameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _folder.emplace("minigame-test");  // a second SetUp (a test's own restart) drops the first
        _writable = _folder->path();
        engine::FileUtils::getInstance().setWritablePath(_writable);
        engine::UserDefault::getInstance().reloadFromDisk();
        engine::AudioEngine::getInstance().reset();
        engine::Random::clearQueue();
        engine::Random::seed(engine::Random::kDefaultSeed);
        resetFrameState();
    }

    void TearDown() override {
        resetFrameState();
        engine::Application::setTargetPlatform(engine::Platform::Android);
        EngineTest::TearDown();
        engine::Random::clearQueue();
        engine::UserDefault::getInstance().reloadFromDisk();
        engine::FileUtils::getInstance().reset();
        engine::AudioEngine::getInstance().reset();
        _folder.reset();
    }

    static void resetFrameState() {
        globle_GameId = -1;
        isMiniGamePractice = true;
        targetScore = 0;
        getCoin = 0;
        miniGameUnlockState = kMiniGameUnlockNone;
        for (int id = kMiniGameFirstId; id <= kMiniGameLastId; ++id) MiniGameSceneFactory::unregisterGame(id);
        MiniGameSharedService::getGameInstance()->setPropInfoNode(nullptr);
    }

    // The sound effects asked for so far, in order.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioEngine::getInstance().events()) {
            if (e.kind == engine::AudioEngine::EventKind::PlayEffect) out.push_back(e.file);
        }
        return out;
    }
    static int countAudio(engine::AudioEngine::EventKind kind) {
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance().events()) n += e.kind == kind;
        return n;
    }

    // A game's scene built and shown, the random values given served first, in draw order.
    template <class Game>
    void showGame(const std::vector<double>& randoms, engine::Scene*& scene, Game*& game) {
        engine::Random::queue(randoms);
        scene = Game::scene();
        ASSERT_NE(scene, nullptr);
        director()->runWithScene(scene);
        game = findLayer<Game>(scene);
        ASSERT_NE(game, nullptr);
    }
    // The digits a picture label shows, read from its pictures' names ("sc_7.png" is 7).
    static std::string shownDigits(const MiniGameImageLabelSprite* label) {
        std::string out;
        for (engine::Sprite* s : label->getSprites()) {
            const std::string& name = s->getTexture()->getName();
            const size_t dot = name.rfind('.');
            if (dot != std::string::npos && dot > 0) out += name[dot - 1];
        }
        return out;
    }

    // Forgets what the store holds in memory: only flushed values come back.
    static engine::UserDefault& reloadedStore() {
        engine::UserDefault::getInstance().reloadFromDisk();
        return engine::UserDefault::getInstance();
    }

private:
    std::optional<TempDir> _folder;
    std::string _writable;
};
