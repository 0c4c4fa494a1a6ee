/*
 * Models playback as one music slot and a map of effects by id, with a log of requests beside
 * them. Public methods take the one mutex, change the model and, for playback requests, call
 * record() while still holding it. Volume changes and queries leave no event, and queries return
 * copies, so a caller can walk a result while other threads go on playing.
 */
#include "engine/platform/AudioEngine.h"

#include "engine/platform/FileUtils.h"

#include <algorithm>

namespace engine {
namespace {
// Bounded so that a long host run cannot grow without end; tests clear it long before.
constexpr size_t kMaxEvents = 100000;

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

// The caller must hold _mutex. It is not recursive, so this must not lock it again, nor may a
// public method call another one while holding it.
void AudioEngine::record(EventKind kind, const std::string& file, unsigned id, bool loop) {
    // An empty name means the event concerns no particular file, so it is not marked missing.
    const bool missing = !file.empty() && !FileUtils::getInstance().isFileExist(file);
    // At 100000 events the oldest 50000 go in one step, so the cost of shifting the rest is spread
    // over the next 50000 calls.
    if (_events.size() >= kMaxEvents) _events.erase(_events.begin(), _events.begin() + kMaxEvents / 2);
    _events.push_back(Event{kind, file, id, loop, missing});
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::lock_guard<std::mutex> lock(_mutex);
    record(EventKind::PreloadMusic, file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Replacing the whole slot also clears a pause left from the previous track.
    _music = Music{file, loop, false};
    record(EventKind::PlayMusic, file, 0, loop);
}

void AudioEngine::stopBackgroundMusic(bool) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Recorded before the slot is cleared, or the event would lose the file name. With no music
    // the event is still logged, with an empty name.
    record(EventKind::StopMusic, _music.file);
    _music = Music{};
}

void AudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(_mutex);
    // An empty slot is not marked paused, though the request is logged either way.
    if (!_music.file.empty()) _music.paused = true;
    record(EventKind::PauseMusic, _music.file);
}

void AudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(_mutex);
    _music.paused = false;
    record(EventKind::ResumeMusic, _music.file);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return !_music.file.empty() && !_music.paused;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(_mutex);
    _musicVolume = clampVolume(volume);
}

float AudioEngine::getBackgroundMusicVolume() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicVolume;
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(_mutex);
    record(EventKind::PreloadEffect, file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::lock_guard<std::mutex> lock(_mutex);
    const unsigned id = _nextId++;
    _effects[id] = Effect{file, loop, pitch, pan, gain, false};
    record(EventKind::PlayEffect, file, id, loop);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _effects.find(id);
    // The name is copied out because erasing the entry destroys it. An unknown or already stopped
    // id still logs a stop, with an empty file.
    const std::string file = it == _effects.end() ? std::string() : it->second.file;
    if (it != _effects.end()) _effects.erase(it);
    record(EventKind::StopEffect, file, id);
}

void AudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(_mutex);
    _effects.clear();
    record(EventKind::StopAllEffects, std::string());
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Drops each playing instance of the file, whatever its id. erase returns the next valid
    // iterator, and the log gets one unload event rather than a stop per instance.
    for (auto it = _effects.begin(); it != _effects.end();)
        it = it->second.file == file ? _effects.erase(it) : std::next(it);
    record(EventKind::UnloadEffect, file);
}

void AudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(_mutex);
    _effectsVolume = clampVolume(volume);
}

float AudioEngine::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _effectsVolume;
}

void AudioEngine::pauseAll() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_music.file.empty()) _music.paused = true;
    // The pause flags are the same ones the single calls use, so resumeAll also resumes music that
    // pauseBackgroundMusic had paused earlier.
    for (auto& e : _effects) e.second.paused = true;
    record(EventKind::PauseAll, std::string());
}

void AudioEngine::resumeAll() {
    std::lock_guard<std::mutex> lock(_mutex);
    _music.paused = false;
    for (auto& e : _effects) e.second.paused = false;
    record(EventKind::ResumeAll, std::string());
}

std::vector<AudioEngine::Event> AudioEngine::events() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _events;
}

void AudioEngine::clearEvents() {
    std::lock_guard<std::mutex> lock(_mutex);
    _events.clear();
}

AudioEngine::Music AudioEngine::currentMusic() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _music;
}

std::map<unsigned, AudioEngine::Effect> AudioEngine::playingEffects() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _effects;
}

void AudioEngine::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    _events.clear();
    _music = Music{};
    _effects.clear();
    _nextId = 1;
    _musicVolume = 1.0f;
    _effectsVolume = 1.0f;
}

}  // namespace engine
