// The fixture of the stage pop-up tests: the story fixture with the pop-ups' pictures written at
// the sizes their layouts are set in, so the buttons stand where the tests tap.
#pragma once

#include <string>

#include "Classes/Story/StoryFixture.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

// Extends the story fixture with pop-up pictures of fixed sizes and puts the mini-game globals
// back around each test, so no result leaks into the next. The static helpers let tests ask which
// picture a sprite shows, how often a sound was started and how many frames a time takes. Fixtures
// built on this one call its `SetUp` before adding their own pictures.
class StagesTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        miniGameUnlockState = kMiniGameUnlockNone;
        picture("xiaobanzi1.png", 600, 560);
        picture("ui_wz_1.png", 300, 80);
        picture("anniu5.png", 200, 90);
        picture("anniu5_1.png", 200, 90);
        picture("gb1.png", 60, 60);
        picture("gb2.png", 60, 60);
        picture("ui_suo1.png", 120, 150);
        picture("ui_suo2.png", 140, 170);
        picture("zmys.png", 400, 700);
        picture("yisheng1_zuishuo1.png", 40, 20);
        picture("yisheng1_zuishuo2.png", 40, 24);
        picture("ui_dhk.png", 300, 200);
        picture("ui_dhnr1.png", 200, 100);
        picture("ui_dhnr2.png", 200, 100);
        picture("ui_dhnr3.png", 200, 100);
        picture("ssjm_tool_sj_2.png", 430, 760);
        picture("ssjm_tool_sj_3.png", 360, 120);
        picture("ssjm_tool_sj_4.png", 180, 90);
        picture("ssjm_tool_sz_1.png", 30, 50);
        picture("ssjm_tool_sz_9.png", 36, 50);
        picture("yyc_xzt_sj_7.png", 100, 100);
        picture("yyc_xzt_sj_8.png", 100, 100);
        picture("shou_tip.png", 80, 100);
        picture("tool_tip.png", 90, 90);
    }
    void TearDown() override {
        // These globals outlive the fixture object, so a test that changes them would otherwise
        // hand its game, score or unlock state to the next.
        globle_GameId = -1;
        isMiniGamePractice = true;
        targetScore = 0;
        miniGameUnlockState = kMiniGameUnlockNone;
        StoryTest::TearDown();
    }

    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        // Compares texture pointers, not names, so it relies on the cache returning the same
        // texture for the same picture. A null sprite gives false.
        return sprite && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(picture);
    }
    static int effectsPlayed(const std::string& file) {
        int n = 0;
        // The comparison adds 1 or 0 for each logged event; a file started twice counts twice,
        // even if it has stopped sounding.
        for (const auto& e : engine::AudioEngine::getInstance().events())
            n += e.kind == engine::AudioEngine::EventKind::PlayEffect && e.file == file;
        return n;
    }
    // Sixty frames make a second, and adding 0.5 before the cast rounds to the nearest frame: 0.33
    // s gives 19.8, then 20.3, so 20.
    static int framesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
};
