/*
 * Plays animations on numbered tracks. Each track has a current entry, a queue linked behind it
 * through _next and, during a mix, the entry being faded out in _previous. update moves the clocks
 * and hands over to queued entries; apply poses the skeleton track by track, later tracks over
 * earlier ones, and reports the events and loops passed since _lastTime. Listeners may change the
 * tracks while they run, so the code holds its own references and checks the current entry again
 * after calling them.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace skeleton {

namespace {
// A huge step over a short loop reports at most this many loops rather than spinning.
constexpr long kMaxLoopsPerStep = 1000;
// Atomic, so entries made on different threads still get different ids.
std::atomic<uint64_t> nextEntryId{1};
}  // namespace

// Something passed during playback, gathered first and acted on later by dispatch. It holds a
// reference to its entry; the event pointer leads into the animation's own list and is set only
// for Kind::Event.
struct AnimationState::Notice {
    enum class Kind { Event, Complete, PlayedOut };
    Kind kind;
    int track;
    RefPtr<TrackEntry> entry;
    int loopCount = 0;
    const Event* event = nullptr;
};

TrackEntry::TrackEntry(const Animation* animation, bool looping)
    : loop(looping), _animation(animation), _id(nextEntryId++) {}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

// Entries go with the state: handles of a destroyed state are not kept alive.
AnimationState::~AnimationState() = default;

// Keeps a leaving entry alive until the pool drains, so handles given out stay valid this frame.
void AnimationState::retire(TrackEntry* entry) {
    if (!entry) return;
    entry->retain();
    entry->autorelease();
    // The entry this one was fading from goes too, so mixes do not chain: an interrupted mix drops
    // its older half at once.
    if (entry->_previous) {
        retire(entry->_previous.get());
        entry->_previous.reset();
    }
}

void AnimationState::retireQueue(TrackEntry* entry) {
    // The following entry is held before each link is cut, as the link may be its only owner.
    // Queued entries leave without an end notice, since they never started.
    RefPtr<TrackEntry> q = entry->_next;
    entry->_next.reset();
    while (q) {
        RefPtr<TrackEntry> after = q->_next;
        q->_next.reset();
        retire(q.get());
        q = after;
    }
}

bool AnimationState::validTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    logError("skeleton: track %d out of range", track);
    return false;
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return nullptr;
    return _tracks[track].get();
}

RefPtr<TrackEntry> AnimationState::makeEntry(const std::string& name, bool loop, const char* caller) {
    const Animation* anim = _data->findAnimation(name);
    if (!anim) {
        logError("skeleton: %s: %s has no animation '%s'", caller, _data->name.c_str(), name.c_str());
        return nullptr;
    }
    RefPtr<TrackEntry> e(new TrackEntry(anim, loop));
    e->release();  // the handle is now the only owner
    return e;
}

bool AnimationState::setMix(const std::string& from, const std::string& to, float duration) {
    const Animation* a = _data->findAnimation(from);
    const Animation* b = _data->findAnimation(to);
    if (!a || !b) {
        logError("skeleton: setMix: %s has no animation '%s'", _data->name.c_str(), (!a ? from : to).c_str());
        return false;
    }
    _mixes[{a, b}] = duration;
    return true;
}

float AnimationState::getMix(const Animation* from, const Animation* to) const {
    auto it = _mixes.find({from, to});
    // A pair stored with 0 counts as set and gives a hard cut; only an unknown pair takes
    // defaultMix.
    return it == _mixes.end() ? defaultMix : it->second;
}

void AnimationState::fireStart(int track, const RefPtr<TrackEntry>& entry) {
    // Copies, so that a listener may replace itself while it runs.
    StartListener own = entry->onStart, all = onStart;
    if (own) own(track);
    if (all) all(track);
}

void AnimationState::fireEnd(int track, const RefPtr<TrackEntry>& entry) {
    if (entry->_ended) return;
    // Set before the listeners run, so one that ends the same entry again does not call itself
    // endlessly.
    entry->_ended = true;
    EndListener own = entry->onEnd, all = onEnd;
    if (own) own(track);
    if (all) all(track);
}

void AnimationState::setCurrent(int track, const RefPtr<TrackEntry>& entry) {
    // End whatever holds the track; an end listener may put something else there, which ends too.
    for (;;) {
        RefPtr<TrackEntry> cur(getCurrent(track));
        // An ended entry stays on the track until it is replaced below, so the flag is what stops
        // the loop.
        if (!cur || cur->_ended) break;
        fireEnd(track, cur);
    }
    if (static_cast<int>(_tracks.size()) <= track) _tracks.resize(static_cast<size_t>(track) + 1);
    RefPtr<TrackEntry> old = _tracks[track];
    if (old) {
        // Drops everything queued behind the old entry. update unlinks the entry it promotes
        // before coming here, which is how the rest of that queue survives.
        retireQueue(old.get());
        retire(old.get());
        float mix = getMix(old->_animation, entry->_animation);
        if (mix > 0) {
            entry->_previous = old;
            entry->_mixTime = 0;
            entry->_mixDuration = mix;
        }
    }
    entry->_trackIndex = track;
    // Stored before the start listeners run, so getCurrent already gives them the new entry.
    _tracks[track] = entry;
    fireStart(track, entry);
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    if (!validTrack(track)) return nullptr;
    RefPtr<TrackEntry> entry = makeEntry(name, loop, "setAnimation");
    if (!entry) return nullptr;
    setCurrent(track, entry);
    return entry.get();  // alive: held by the track, or by the pool if a listener replaced it
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!validTrack(track)) return nullptr;
    RefPtr<TrackEntry> entry = makeEntry(name, loop, "addAnimation");
    if (!entry) return nullptr;
    TrackEntry* last = getCurrent(track);
    // On an empty track the entry starts at once, whatever the delay.
    if (!last) {
        setCurrent(track, entry);
        return entry.get();
    }
    while (last->_next) last = last->_next.get();
    // The delay runs on the clock of the entry before. Zero or less counts from the point where
    // the mix would end together with that animation: after 2 seconds with a mix of 0.5, 0 becomes
    // 1.5 and -0.5 becomes 1.
    if (delay <= 0) delay += last->duration() - getMix(last->_animation, entry->_animation);
    entry->delay = delay;
    entry->_trackIndex = track;
    last->_next = entry;
    return entry.get();
}

void AnimationState::clearTrack(int track) {
    RefPtr<TrackEntry> cur(getCurrent(track));
    if (!cur) return;
    fireEnd(track, cur);
    // The end listener may have set a new entry on this track: that one stays.
    if (getCurrent(track) != cur.get()) return;
    retireQueue(cur.get());
    retire(cur.get());
    _tracks[track].reset();
}

void AnimationState::clearTracks() {
    // Only entries present at the call are cleared; one started by an end listener meanwhile
    // stays.
    std::vector<RefPtr<TrackEntry>> snapshot = _tracks;
    for (size_t i = 0; i < snapshot.size(); ++i)
        if (snapshot[i] && getCurrent(static_cast<int>(i)) == snapshot[i].get()) clearTrack(static_cast<int>(i));
}

void AnimationState::collect(int track, const RefPtr<TrackEntry>& entry, double from, double to,
                             std::vector<Notice>& out) const {
    // The span excludes from and includes to, so spans laid end to end report a key once. A key at
    // time 0 therefore needs a from below 0.
    if (!(to > from)) return;
    const Animation& anim = *entry->_animation;
    const double d = anim.duration();
    const auto& events = anim.events();
    auto push = [&](Notice::Kind kind, int loops, const Event* e) {
        out.push_back(Notice{kind, track, entry, loops, e});
    };
    if (entry->loop && d > 0) {
        // Each loop is a copy of the keys shifted by k durations.
        long k0 = std::max(0L, static_cast<long>(std::floor(from / d)));
        // With a duration of 2 and a span from 1.5 to 4.5, loops 0 to 2 are checked: an event at 1
        // is reported once, for time 3, and Complete twice, with counts 1 and 2.
        long k1 = static_cast<long>(std::floor(to / d));
        // The earliest loops are the ones skipped, and the counts still include them.
        if (k1 - k0 > kMaxLoopsPerStep) k0 = k1 - kMaxLoopsPerStep;
        for (long k = k0; k <= k1; ++k) {
            double base = k * d;
            for (const Event& e : events) {
                double t = base + e.time;
                if (t > from && t <= to) push(Notice::Kind::Event, 0, &e);
            }
            double end = base + d;
            if (end > from && end <= to) push(Notice::Kind::Complete, static_cast<int>(k + 1), nullptr);
        }
        return;
    }
    // A looping animation of zero length also comes here, as it has no duration to divide by.
    for (const Event& e : events)
        if (e.time > from && e.time <= to) push(Notice::Kind::Event, 0, &e);
    if (d > from && d <= to) push(Notice::Kind::Complete, 1, nullptr);
}

void AnimationState::dispatch(std::vector<Notice>& notices) {
    for (Notice& n : notices) {
        // Once a listener has changed this track's entry, the rest of what it had is dropped.
        if (getCurrent(n.track) != n.entry.get()) continue;
        switch (n.kind) {
            case Notice::Kind::Event: {
                EventListener own = n.entry->onEvent, all = onEvent;
                if (own) own(n.track, *n.event);
                if (all) all(n.track, *n.event);
                break;
            }
            case Notice::Kind::Complete: {
                CompleteListener own = n.entry->onComplete, all = onComplete;
                if (own) own(n.track, n.loopCount);
                if (all) all(n.track, n.loopCount);
                break;
            }
            case Notice::Kind::PlayedOut: clearTrack(n.track); break;
        }
    }
}

void AnimationState::update(float dt) {
    // A negative or non-finite step counts as no time passing.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    dt *= timeScale;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        // A copy, because a listener called below may resize _tracks or replace the entry.
        RefPtr<TrackEntry> e = _tracks[i];
        if (!e) continue;
        const int track = static_cast<int>(i);
        e->_time += static_cast<double>(dt) * e->timeScale;
        if (e->_previous) {
            TrackEntry& p = *e->_previous;
            p._time += static_cast<double>(dt) * p.timeScale;
            // The fade runs on the state's time, unaffected by the time scale of either entry.
            e->_mixTime += dt;
            if (e->_mixTime >= e->_mixDuration) {
                retire(e->_previous.get());
                e->_previous.reset();
            }
        }
        RefPtr<TrackEntry> next = e->_next;
        if (!next || e->_time < next->delay) continue;
        // The leaving entry still reports what it passes up to the hand-over.
        std::vector<Notice> notices;
        // Never before _lastTime, so nothing is reported twice when the delay lies in the past.
        // With a last time of 1, a delay of 1.5 and a clock at 1.6, the old entry reports up to
        // 1.5 and the new one starts at 0.1.
        double handOver = std::max(static_cast<double>(next->delay), e->_lastTime);
        collect(track, e, e->_lastTime, handOver, notices);
        e->_lastTime = handOver;
        dispatch(notices);
        // If a listener replaced the entry or its queue, that choice stands.
        if (getCurrent(track) != e.get() || e->_next != next.get()) continue;
        // One hand-over per track in each update: a further entry that is already due waits for
        // the next.
        next->_time = e->_time - next->delay;
        e->_next.reset();  // the rest of the queue stays linked behind the new entry
        setCurrent(track, next);
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    std::vector<Notice> notices;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        RefPtr<TrackEntry> e = _tracks[i];
        if (!e) continue;
        const Animation& anim = *e->_animation;
        auto localTime = [](const TrackEntry& t) {
            double d = t._animation->duration();
            // Zero length is posed at 0, as fmod by 0 gives no number. Otherwise loops wrap and
            // the rest hold their last key.
            if (d <= 0) return 0.0f;
            return static_cast<float>(t.loop ? std::fmod(t._time, d) : std::min(t._time, d));
        };
        float alpha = 1;
        if (e->_previous) {
            // The leaving entry is posed in full and the current one blended over it: 0.1 seconds
            // into a mix of 0.4, alpha is 0.25. Events of the leaving entry are no longer
            // collected.
            e->_previous->_animation->apply(skeleton, localTime(*e->_previous), 1);
            alpha = e->_mixDuration > 0 ? std::min(1.0f, e->_mixTime / e->_mixDuration) : 1.0f;
        }
        anim.apply(skeleton, localTime(*e), alpha);
        collect(static_cast<int>(i), e, e->_lastTime, e->_time, notices);
        // Never moves back, so a clock that runs backwards does not report the same keys again.
        e->_lastTime = std::max(e->_lastTime, e->_time);
        // Added after the entry's events and Complete, so its end is heard last. An entry with a
        // queue keeps its final pose until update hands over.
        if (!e->loop && e->_time >= anim.duration() && !e->_next)
            notices.push_back(Notice{Notice::Kind::PlayedOut, static_cast<int>(i), e, 0, nullptr});
    }
    skeleton.updateWorldTransform();
    // Listeners run only now, when all tracks are posed and the world transforms are up to date.
    dispatch(notices);
}

}  // namespace skeleton
}  // namespace engine
