// Plays animations on numbered tracks over a Skeleton: replaces, queues, mixes and reports.
//
//   setAnimation(track, name, loop)        replace the track's entry (end, then start, fire at once)
//   addAnimation(track, name, loop, delay) queue after the track's last entry
//   getCurrent(track)                      the entry playing on a track, or null
//   clearTrack(track) / clearTracks()      end and empty one or every track
//   setMix(from, to, seconds)              cross-fade between a pair (none by default: a cut)
//   timeScale                              speed of every track
//   update(dt)                             advance the tracks; queued entries take over here
//   apply(skeleton)                        pose, compute world transforms, then fire the events,
//                                          completes and play-out ends of this step
//   onStart / onEnd / onComplete / onEvent listeners for every track (entries have their own)
//
// Listeners may set or clear animations on any track and edit the skeleton. A listener that
// changes a track's entry drops what that track still had to report in the same step. Entries
// are reference counted: an entry that leaves its track stays valid until the autorelease pool
// drains; hold a RefPtr<TrackEntry> to keep comparing a handle with getCurrent across frames.
#pragma once

#include "engine/base/Ref.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace skeleton {

class Skeleton;

using StartListener = std::function<void(int track)>;
using EndListener = std::function<void(int track)>;
using CompleteListener = std::function<void(int track, int loopCount)>;
using EventListener = std::function<void(int track, const Event& event)>;

class TrackEntry : public Ref {
public:
    const Animation* animation() const { return _animation; }
    const std::string& animationName() const { return _animation->name(); }
    int trackIndex() const { return _trackIndex; }
    uint64_t id() const { return _id; }  // never reused, unlike addresses
    double time() const { return _time; }
    void setTime(double t) { _time = t; }
    float duration() const { return _animation->duration(); }
    TrackEntry* next() const { return _next.get(); }
    bool hasEnded() const { return _ended; }

    bool loop = false;
    float timeScale = 1;  // 0 holds the entry on its current frame
    float delay = 0;      // for queued entries: seconds of the entry before, counted from its start

    StartListener onStart;
    EndListener onEnd;
    CompleteListener onComplete;
    EventListener onEvent;

private:
    friend class AnimationState;
    TrackEntry(const Animation* animation, bool looping);
    const Animation* _animation;
    uint64_t _id;
    int _trackIndex = 0;
    double _time = 0;
    double _lastTime = -1;  // below every key time, so keys at 0 fire on the first apply
    RefPtr<TrackEntry> _next;
    RefPtr<TrackEntry> _previous;  // being mixed out
    float _mixTime = 0, _mixDuration = 0;
    bool _ended = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* getCurrent(int track) const;
    void clearTrack(int track);
    void clearTracks();
    int trackCount() const { return static_cast<int>(_tracks.size()); }

    bool setMix(const std::string& from, const std::string& to, float duration);
    float getMix(const Animation* from, const Animation* to) const;
    float defaultMix = 0;
    float timeScale = 1;

    void update(float dt);
    void apply(Skeleton& skeleton);

    StartListener onStart;
    EndListener onEnd;
    CompleteListener onComplete;
    EventListener onEvent;

    static constexpr int kMaxTracks = 64;

private:
    struct Notice;
    bool validTrack(int track) const;
    RefPtr<TrackEntry> makeEntry(const std::string& name, bool loop, const char* caller);
    void setCurrent(int track, const RefPtr<TrackEntry>& entry);
    void fireStart(int track, const RefPtr<TrackEntry>& entry);
    void fireEnd(int track, const RefPtr<TrackEntry>& entry);
    void collect(int track, const RefPtr<TrackEntry>& entry, double from, double to, std::vector<Notice>& out) const;
    void dispatch(std::vector<Notice>& notices);
    static void retire(TrackEntry* entry);
    static void retireQueue(TrackEntry* entry);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<RefPtr<TrackEntry>> _tracks;
    std::map<std::pair<const Animation*, const Animation*>, float> _mixes;
};

}  // namespace skeleton
}  // namespace engine
