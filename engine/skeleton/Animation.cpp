/*
 * Poses a skeleton from keyed values. Animation::apply runs its timelines in the order they were
 * added; each looks up the key in force with findKey and, where values interpolate, eases towards
 * the next through its Curve. The result is blended from the skeleton's current pose by alpha, so
 * 1 replaces what earlier calls left and less mixes with it. Flips, attachments and draw order
 * switch at their key whatever the alpha. Before its first key a timeline leaves the pose alone.
 */
#include "engine/skeleton/Animation.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace skeleton {

namespace {
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;
// Bisection steps when inverting a bezier's x: 2^-24 is below float precision on [0, 1].
constexpr int kBezierSolveSteps = 24;

// Brings an angle into (-180, 180], the short way round: 350 gives -10 and -180 gives 180.
float wrapDegrees(float d) {
    d = std::fmod(d, kFullTurn);
    if (d > kHalfTurn) d -= kFullTurn;
    if (d <= -kHalfTurn) d += kFullTurn;
    return d;
}

// One axis of a cubic bezier running from 0 to 1, so only the two inner control values are passed
// and the term of the first end drops out.
float bezierAxis(float t, float p1, float p2) {
    float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
}  // namespace

const std::string& Event::name() const {
    // Static, so that an event without data can still return a reference that outlives the call.
    static const std::string kNone;
    return data ? data->name : kNone;
}

// ---- Curve

void Curve::resize(int frames) {
    // Every frame goes back to linear, so curves must be set after the resize.
    _types.assign(static_cast<size_t>(std::max(frames, 0)), Type::Linear);
    _beziers.assign(_types.size(), Bezier{0, 0, 1, 1});
}

// The setters need a frame below the resized count; value() instead treats one outside it as
// linear.
void Curve::setLinear(int frame) { _types[frame] = Type::Linear; }
void Curve::setStepped(int frame) { _types[frame] = Type::Stepped; }

void Curve::setBezier(int frame, float cx1, float cy1, float cx2, float cy2) {
    _types[frame] = Type::Bezier;
    // x control points outside [0, 1] would make time run backwards along the curve.
    _beziers[frame] = Bezier{clamp01(cx1), cy1, clamp01(cx2), cy2};
}

float Curve::value(int frame, float percent) const {
    percent = clamp01(percent);
    if (frame < 0 || static_cast<size_t>(frame) >= _types.size()) return percent;
    switch (_types[frame]) {
        case Type::Linear: return percent;
        // Holds the key's own values until the next key is reached.
        case Type::Stepped: return 0;
        case Type::Bezier: break;
    }
    // With both x controls in [0, 1], x never falls along the curve, so halving the interval finds
    // the parameter whose x is percent; y there is the eased progress. With x controls 0 and 1 and
    // y controls 1 and 1, a percent of 0.5 solves to 0.5 and gives 0.875. The y controls are not
    // clamped, so the result may overshoot [0, 1].
    const Bezier& b = _beziers[frame];
    float lo = 0, hi = 1;
    for (int i = 0; i < kBezierSolveSteps; ++i) {
        float mid = (lo + hi) / 2;
        if (bezierAxis(mid, b.cx1, b.cx2) < percent) lo = mid;
        else hi = mid;
    }
    return bezierAxis((lo + hi) / 2, b.cy1, b.cy2);
}

// ---- timelines

int findKey(const std::vector<float>& times, float time) {
    // The binary search needs ascending times. Of keys sharing a time the last wins: 0, 1, 1, 2
    // asked at 1 gives index 2.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(it - times.begin()) - 1;
}

CurveTimeline::CurveTimeline(int keys, int valuesPerKey) : _valuesPerKey(valuesPerKey) {
    times.assign(static_cast<size_t>(keys), 0.0f);
    values.assign(static_cast<size_t>(keys) * valuesPerKey, 0.0f);
    curve.resize(keys);
}

// The pointers lead into values and hold only until that vector is resized. Equal pointers tell
// the caller that the last key is in force and nothing needs interpolating.
bool CurveTimeline::keysAt(float time, const float** from, const float** to, float* percent) const {
    if (times.empty() || time < times[0]) return false;
    int k = findKey(times, time);
    *from = values.data() + static_cast<size_t>(k) * _valuesPerKey;
    if (static_cast<size_t>(k) + 1 >= times.size()) {
        *to = *from;
        *percent = 0;
        return true;
    }
    *to = *from + _valuesPerKey;
    float span = times[k + 1] - times[k];
    *percent = curve.value(k, span > 0 ? (time - times[k]) / span : 1.0f);
    return true;
}

bool CurveTimeline::sample(float time, float* out) const {
    const float *v0 = nullptr, *v1 = nullptr;
    float percent = 0;
    if (!keysAt(time, &v0, &v1, &percent)) return false;
    if (v0 == v1) {
        std::copy(v0, v0 + _valuesPerKey, out);
        return true;
    }
    for (int i = 0; i < _valuesPerKey; ++i) out[i] = v0[i] + (v1[i] - v0[i]) * percent;
    return true;
}

void RotateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    if (times.empty() || time < times[0]) return;
    Bone& bone = *skeleton.bones()[boneIndex];
    int k = findKey(times, time);
    // Angles are not read through sample because they must turn the short way: from 170 to -170
    // the difference of -340 wraps to 20, so halfway is 180 rather than 0.
    float angle = values[k];
    if (static_cast<size_t>(k) + 1 < times.size()) {
        float span = times[k + 1] - times[k];
        float percent = curve.value(k, span > 0 ? (time - times[k]) / span : 1.0f);
        angle += wrapDegrees(values[k + 1] - values[k]) * percent;
    }
    float target = bone.data().rotation + angle;
    // The blend also takes the short way, so the stored angle may differ from the target by whole
    // turns: 350 heading for 10 ends at 370.
    bone.rotation += wrapDegrees(target - bone.rotation) * alpha;
}

void TranslateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float v[2];
    if (!sample(time, v)) return;
    Bone& bone = *skeleton.bones()[boneIndex];
    // Keys are offsets from the setup position: setup 10 and key 4 aim at 14, and a bone at 10
    // moves to 12 with alpha 0.5.
    bone.x += (bone.data().x + v[0] - bone.x) * alpha;
    bone.y += (bone.data().y + v[1] - bone.y) * alpha;
}

void ScaleTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float v[2];
    if (!sample(time, v)) return;
    Bone& bone = *skeleton.bones()[boneIndex];
    bone.scaleX += (bone.data().scaleX * v[0] - bone.scaleX) * alpha;
    bone.scaleY += (bone.data().scaleY * v[1] - bone.scaleY) * alpha;
}

void ColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float v[4];
    if (!sample(time, v)) return;
    Slot& slot = *skeleton.slots()[slotIndex];
    // Key colours are the target itself, not relative to a setup colour.
    Color4F c = slot.color();
    slot.setColor(Color4F(c.r + (v[0] - c.r) * alpha, c.g + (v[1] - c.g) * alpha, c.b + (v[2] - c.b) * alpha,
                          c.a + (v[3] - c.a) * alpha));
}

void IkConstraintTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float v[2];
    if (!sample(time, v)) return;
    IkConstraint& ik = *skeleton.ikConstraints()[ikIndex];
    ik.mix += (v[0] - ik.mix) * alpha;
    // The bend direction does not blend: it is the one of the key in force.
    int k = findKey(times, time);
    // Each key holds the mix, then the direction. sample succeeded, so k is at least 0.
    ik.bendDirection = values[static_cast<size_t>(k) * 2 + 1] < 0 ? -1 : 1;
}

void FfdTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Slot& slot = *skeleton.slots()[slotIndex];
    // The offsets fit the vertices of one attachment only, so they are skipped while the slot
    // shows another.
    if (slot.attachment() != attachment) return;
    const float *v0 = nullptr, *v1 = nullptr;
    float percent = 0;
    if (!keysAt(time, &v0, &v1, &percent)) return;
    // Blended straight into the slot's offsets: a mesh of many vertices is posed every frame, so
    // no per-apply buffer is taken.
    std::vector<float>& out = slot.attachmentVertices;
    const size_t n = static_cast<size_t>(_valuesPerKey);
    // A buffer of another size is restarted at zero offsets, so the blend begins from the
    // undeformed shape.
    if (out.size() != n) out.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const float target = v0 == v1 ? v0[i] : v0[i] + (v1[i] - v0[i]) * percent;
        out[i] += (target - out[i]) * alpha;
    }
}

void FlipTimeline::apply(Skeleton& skeleton, float time, float) const {
    int k = findKey(times, time);
    if (k < 0) return;
    Bone& bone = *skeleton.bones()[boneIndex];
    (x ? bone.flipX : bone.flipY) = flips[k] != 0;
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float) const {
    int k = findKey(times, time);
    if (k < 0) return;
    Slot& slot = *skeleton.slots()[slotIndex];
    slot.setAttachment(names[k].empty() ? nullptr : skeleton.getAttachment(slotIndex, names[k]));
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float) const {
    int k = findKey(times, time);
    if (k < 0) return;
    std::vector<Slot*>& order = skeleton.drawOrder();
    const auto& slots = skeleton.slots();
    const std::vector<int>& keyed = orders[k];
    // The list is rebuilt from the key alone, so a key that is not empty must name every slot that
    // is to stay in the order.
    order.clear();
    if (keyed.empty()) {
        for (const auto& s : slots) order.push_back(s.get());
    } else {
        for (int i : keyed) order.push_back(slots[i].get());
    }
}

// ---- Animation

void Animation::addTimeline(std::unique_ptr<Timeline> t) {
    // The last key time is read once, here, so a timeline needs its key times filled in before it
    // is added.
    _duration = std::max(_duration, t->lastKeyTime());
    _timelines.push_back(std::move(t));
}

void Animation::addEvent(Event e) {
    _duration = std::max(_duration, e.time);
    // Inserting after equal times keeps events of the same moment in the order they were added.
    auto at = std::upper_bound(_events.begin(), _events.end(), e.time,
                               [](float t, const Event& other) { return t < other.time; });
    _events.insert(at, std::move(e));
}

void Animation::apply(Skeleton& skeleton, float time, float alpha) const {
    for (const auto& t : _timelines) t->apply(skeleton, time, alpha);
}

}  // namespace skeleton
}  // namespace engine
