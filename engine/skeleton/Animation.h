// Keyframed animations: timelines that pose bones, slots, IK constraints, mesh deforms and the
// draw order at a given time, plus the events keyed along the way.
//
//   Curve::value(frame, percent)     eased progress between two keys: linear, stepped or bezier
//   Timeline::apply(skel, t, alpha)  pose at time t, blended with the current pose by alpha
//   Animation::apply(skel, t, alpha) every timeline, at a time already wrapped into [0, duration]
//   Animation::events()              the event keys in time order (the state fires them)
//   Animation::duration()            the time of the last key
#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace skeleton {

class Skeleton;
class Attachment;
struct EventData;

// One fired or keyed event: the defaults of its EventData unless the key overrides them.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& name() const;
};

// Per-frame easing towards the next key.
class Curve {
public:
    enum class Type { Linear, Stepped, Bezier };
    void resize(int frames);
    void setLinear(int frame);
    void setStepped(int frame);
    void setBezier(int frame, float cx1, float cy1, float cx2, float cy2);
    Type type(int frame) const { return _types[frame]; }
    // percent is the linear progress in [0, 1] between key frame and frame + 1.
    float value(int frame, float percent) const;

private:
    struct Bezier {
        float cx1, cy1, cx2, cy2;
    };
    std::vector<Type> _types;
    std::vector<Bezier> _beziers;
};

class Timeline {
public:
    virtual ~Timeline() = default;
    virtual void apply(Skeleton& skeleton, float time, float alpha) const = 0;
    virtual float lastKeyTime() const = 0;
};

// Index of the last key whose time is <= time, or -1 before the first key.
int findKey(const std::vector<float>& times, float time);

// The shape shared by every interpolated timeline: times, values per key, and a curve.
class CurveTimeline : public Timeline {
public:
    CurveTimeline(int keys, int valuesPerKey);
    std::vector<float> times;
    std::vector<float> values;  // valuesPerKey per key
    Curve curve;
    float lastKeyTime() const override { return times.empty() ? 0 : times.back(); }

protected:
    // Interpolated values at time into out (valuesPerKey floats); false before the first key.
    bool sample(float time, float* out) const;
    // The key in force at `time` (false before the first), the next key's values (the same key
    // after the last) and how far towards them, eased by the key's curve.
    bool keysAt(float time, const float** from, const float** to, float* percent) const;
    int _valuesPerKey;
};

class RotateTimeline : public CurveTimeline {
public:
    RotateTimeline(int keys, int bone) : CurveTimeline(keys, 1), boneIndex(bone) {}
    int boneIndex;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

class TranslateTimeline : public CurveTimeline {
public:
    TranslateTimeline(int keys, int bone) : CurveTimeline(keys, 2), boneIndex(bone) {}
    int boneIndex;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

// Keys multiply the setup scale.
class ScaleTimeline : public CurveTimeline {
public:
    ScaleTimeline(int keys, int bone) : CurveTimeline(keys, 2), boneIndex(bone) {}
    int boneIndex;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline(int keys, int slot) : CurveTimeline(keys, 4), slotIndex(slot) {}
    int slotIndex;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

// Mix is interpolated, bend direction (+1 / -1) steps.
class IkConstraintTimeline : public CurveTimeline {
public:
    IkConstraintTimeline(int keys, int ik) : CurveTimeline(keys, 2), ikIndex(ik) {}
    int ikIndex;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

// Offsets from the setup vertices, one x, y per vertex (mesh) or per influence (skinned mesh).
class FfdTimeline : public CurveTimeline {
public:
    FfdTimeline(int keys, int slot, const Attachment* att, int length)
        : CurveTimeline(keys, length), slotIndex(slot), attachment(att) {}
    int slotIndex;
    const Attachment* attachment;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

class FlipTimeline : public Timeline {
public:
    FlipTimeline(int bone, bool onX) : boneIndex(bone), x(onX) {}
    int boneIndex;
    bool x;
    std::vector<float> times;
    std::vector<char> flips;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    float lastKeyTime() const override { return times.empty() ? 0 : times.back(); }
};

class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int slot) : slotIndex(slot) {}
    int slotIndex;
    std::vector<float> times;
    std::vector<std::string> names;  // empty clears the slot
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    float lastKeyTime() const override { return times.empty() ? 0 : times.back(); }
};

class DrawOrderTimeline : public Timeline {
public:
    std::vector<float> times;
    std::vector<std::vector<int>> orders;  // slot indices in drawing order; empty restores setup
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    float lastKeyTime() const override { return times.empty() ? 0 : times.back(); }
};

class Animation {
public:
    explicit Animation(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    float duration() const { return _duration; }
    void addTimeline(std::unique_ptr<Timeline> t);
    void addEvent(Event e);  // keeps events in time order
    const std::vector<Event>& events() const { return _events; }
    const std::vector<std::unique_ptr<Timeline>>& timelines() const { return _timelines; }
    void apply(Skeleton& skeleton, float time, float alpha) const;

private:
    std::string _name;
    float _duration = 0;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    std::vector<Event> _events;
};

}  // namespace skeleton
}  // namespace engine
