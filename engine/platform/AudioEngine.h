// The audio engine: background music and sound effects. There is no sound device here: the
// backend keeps what the game asked for (an event list) and what would be playing now, for tests
// and for the host's log. Safe from any thread.
//
//   AudioEngine::getInstance()
//   preloadBackgroundMusic(file) / playBackgroundMusic(file, loop) / stopBackgroundMusic()
//   pauseBackgroundMusic() / resumeBackgroundMusic() / isBackgroundMusicPlaying()
//   setBackgroundMusicVolume(v) / getBackgroundMusicVolume()       0..1, kept across tracks
//   preloadEffect(file) / playEffect(file, loop, pitch, pan, gain) -> id / stopEffect(id)
//   stopAllEffects() / unloadEffect(file) / setEffectsVolume(v) / getEffectsVolume()
//   pauseAll() / resumeAll()           music and effects together (the app going to the background)
//   events() / clearEvents()           tests: what was asked, in order
//   currentMusic() / playingEffects()  tests: what would be audible now
//   reset()                            tests: silence, forget everything, ids restart at 1
//
// Rules: playing music always restarts it from the beginning. An effect plays until it is stopped
// (there are no durations here), ids start at 1 and are never reused. A file that the search
// paths cannot find is played all the same, silently, and its event is marked missing.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    enum class EventKind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        UnloadEffect,
        PauseAll,
        ResumeAll
    };
    struct Event {
        EventKind kind;
        std::string file;
        unsigned id = 0;
        bool loop = false;
        bool missing = false;
    };
    struct Effect {
        std::string file;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        bool paused = false;
    };
    struct Music {
        std::string file;  // empty when none
        bool loop = false;
        bool paused = false;
    };

    static AudioEngine& getInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    void pauseAll();
    void resumeAll();

    std::vector<Event> events() const;
    void clearEvents();
    Music currentMusic() const;
    std::map<unsigned, Effect> playingEffects() const;
    void reset();

private:
    AudioEngine() = default;
    void record(EventKind kind, const std::string& file, unsigned id = 0, bool loop = false);

    mutable std::mutex _mutex;
    std::vector<Event> _events;
    Music _music;
    std::map<unsigned, Effect> _effects;
    unsigned _nextId = 1;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
};

}  // namespace engine
