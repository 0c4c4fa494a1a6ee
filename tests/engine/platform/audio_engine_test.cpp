/*
 * Checks playback through what AudioEngine records: the tests call it and then look at its events,
 * its playing effects or its music state. The sound files hold a single letter, so the results
 * depend on a file being found and not on its content. The engine and FileUtils are shared
 * instances, so the fixture resets both before and after each test.
 */
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using engine::AudioEngine;
using Kind = AudioEngine::EventKind;

namespace {
struct AudioEngineTest : ::testing::Test {
    TempDir root;
    AudioEngine& audio = AudioEngine::getInstance();
    void SetUp() override {
        root.write("game.mp3", "m");
        root.write("Sounds/sub button.wav", "e");
        engine::FileUtils::getInstance().reset();
        // Set after the reset, so that names resolve in the folder holding the two files above.
        engine::FileUtils::getInstance().setResourceRoot(root.path());
        audio.reset();
    }
    void TearDown() override {
        audio.reset();
        engine::FileUtils::getInstance().reset();
    }
};
}  // namespace

TEST_F(AudioEngineTest, RecordsWhatPlaysAndMarksMissingFiles) {
    audio.preloadBackgroundMusic("game.mp3");
    audio.playBackgroundMusic("game.mp3", true);
    const unsigned a = audio.playEffect("Sounds/sub button.wav");
    // This file was not written, so its event is marked missing, yet the effect still gets an id
    // and counts as playing.
    const unsigned b = audio.playEffect("cheer.mp3", true);
    audio.stopEffect(a);

    struct Expected {
        Kind kind;
        const char* file;
        // Zero for music; effects have ids other than zero.
        unsigned id;
        bool loop;
        bool missing;
    };
    const Expected expected[] = {
        {Kind::PreloadMusic, "game.mp3", 0, false, false},
        {Kind::PlayMusic, "game.mp3", 0, true, false},
        {Kind::PlayEffect, "Sounds/sub button.wav", a, false, false},
        {Kind::PlayEffect, "cheer.mp3", b, true, true},
        {Kind::StopEffect, "Sounds/sub button.wav", a, false, false},
    };
    const auto events = audio.events();
    // Ends the test on a different count, which keeps the index below inside the expected array.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t k = 0; k < events.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(events[k].kind, expected[k].kind);
        EXPECT_EQ(events[k].file, expected[k].file);
        EXPECT_EQ(events[k].id, expected[k].id);
        EXPECT_EQ(events[k].loop, expected[k].loop);
        EXPECT_EQ(events[k].missing, expected[k].missing);
    }
    // Effect a was stopped, so b is the one left.
    const auto playing = audio.playingEffects();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing.at(b).file, "cheer.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.clearEvents();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_EQ(audio.playingEffects().size(), 1u) << "clearing the record stops nothing";
}

TEST_F(AudioEngineTest, EffectIdsAreDistinctEvenForTheSameFileAndStopsAreById) {
    const unsigned first = audio.playEffect("machine1.mp3");
    const unsigned second = audio.playEffect("machine1.mp3");
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    audio.stopEffect(first);
    audio.stopEffect(first);  // again: harmless
    audio.stopEffect(9999);   // unknown: harmless
    ASSERT_EQ(audio.playingEffects().size(), 1u);
    EXPECT_EQ(audio.playingEffects().count(second), 1u);
    audio.stopAllEffects();
    EXPECT_TRUE(audio.playingEffects().empty());
    // Larger than the last id even though everything was stopped, so a late stop with an old id
    // does not hit a new effect.
    EXPECT_GT(audio.playEffect("machine1.mp3"), second) << "ids are not reused";
}

TEST_F(AudioEngineTest, MusicRestartsKeepsItsVolumeAndPausesWithTheApp) {
    audio.setBackgroundMusicVolume(0.2f);
    audio.playBackgroundMusic("game.mp3");
    const unsigned fx = audio.playEffect("Sounds/sub button.wav");
    audio.pauseAll();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A paused effect stays in the map; at would throw if pausing had removed it.
    EXPECT_TRUE(audio.playingEffects().at(fx).paused);
    audio.resumeAll();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.playingEffects().at(fx).paused);

    // Replaces the running track without a stop in between. The volume of 0.2 set before the first
    // track still holds for this one.
    audio.playBackgroundMusic("taijiao.mp3", false);
    EXPECT_EQ(audio.currentMusic().file, "taijiao.mp3");
    EXPECT_FALSE(audio.currentMusic().loop);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A value above the range is cut to 1.
    audio.setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
}
