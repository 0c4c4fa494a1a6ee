// Cost of one frame of a busy skeleton: 60 bones, 40 slots, a looping track under a one-shot
// track with events that is set again each time it ends.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

constexpr int kBones = 60;
constexpr int kSlots = 40;
constexpr int kLoopKeys = 5;
constexpr double kLoopSeconds = 1.0;
constexpr double kActionSeconds = 0.5;
constexpr int kActionEvents = 3;
constexpr float kFrame = 1.0f / 60.0f;

std::string bone(int i) { return "\"b" + std::to_string(i) + "\""; }

// Builds the whole skeleton as text from the constants above, so the benchmark needs no asset
// file. The sections refer to each other by name: b for bones, s for slots, a for attachments.
std::string makeSkeletonJson() {
    std::ostringstream j;
    j << "{\"skeleton\":{\"spine\":\"2.1.27\"},\"bones\":[{\"name\":\"b0\"}";
    // Parent (i - 1) / 2 makes a binary tree: b1 and b2 hang from b0, b59 from b29. A parent's
    // index is always lower, so it is listed before its children.
    for (int i = 1; i < kBones; ++i)
        j << ",{\"name\":" << bone(i) << ",\"parent\":" << bone((i - 1) / 2) << ",\"x\":" << (i % 7) * 3
          << ",\"y\":" << (i % 5) * 4 << ",\"rotation\":" << (i * 13) % 90 << ",\"length\":10}";
    j << "],\"slots\":[";
    // Slots sit on the last 40 bones, s0 on b20 up to s39 on b59; this needs kSlots to be no
    // larger than kBones.
    for (int s = 0; s < kSlots; ++s)
        j << (s ? "," : "") << "{\"name\":\"s" << s << "\",\"bone\":" << bone(s + kBones - kSlots)
          << ",\"attachment\":\"a" << s << "\"}";
    j << "],\"skins\":{\"default\":{";
    for (int s = 0; s < kSlots; ++s)
        j << (s ? "," : "") << "\"s" << s << "\":{\"a" << s << "\":{\"width\":12,\"height\":8}}";
    j << "}},\"events\":{\"hit\":{\"int\":1}},\"animations\":{";
    // Looping: every bone rotates and moves; every slot's colour pulses.
    j << "\"loop\":{\"bones\":{";
    for (int i = 0; i < kBones; ++i) {
        j << (i ? "," : "") << bone(i) << ":{\"rotate\":[";
        // Keys at 0, 0.25, 0.5, 0.75 and 1 s with angles 0, 20, 0, 20, 0. An odd key count ends on
        // the starting angle, so the loop wraps without a jump.
        for (int k = 0; k < kLoopKeys; ++k)
            j << (k ? "," : "") << "{\"time\":" << kLoopSeconds * k / (kLoopKeys - 1) << ",\"angle\":" << (k % 2) * 20
              << "}";
        j << "],\"translate\":[{\"time\":0,\"x\":0,\"y\":0},{\"time\":" << kLoopSeconds / 2
          << ",\"x\":5,\"y\":2,\"curve\":[0.25,0,0.75,1]},{\"time\":" << kLoopSeconds << ",\"x\":0,\"y\":0}]}";
    }
    j << "},\"slots\":{";
    for (int s = 0; s < kSlots; ++s)
        j << (s ? "," : "") << "\"s" << s
          << "\":{\"color\":[{\"time\":0,\"color\":\"ffffffff\"},{\"time\":" << kLoopSeconds
          << ",\"color\":\"ff808080\"}]}";
    j << "}},";
    // One-shot: half the bones scale, with events along the way.
    j << "\"action\":{\"bones\":{";
    // Bones b0 to b29 are exactly those with children.
    for (int i = 0; i < kBones / 2; ++i)
        j << (i ? "," : "") << bone(i) << ":{\"scale\":[{\"time\":0,\"x\":1,\"y\":1},{\"time\":" << kActionSeconds
          << ",\"x\":1.5,\"y\":0.8}]}";
    j << "},\"events\":[";
    // Dividing by the count plus one keeps events off both ends of the track: 0.125, 0.25 and
    // 0.375 s of 0.5.
    for (int e = 0; e < kActionEvents; ++e)
        j << (e ? "," : "") << "{\"time\":" << kActionSeconds * (e + 1) / (kActionEvents + 1) << ",\"name\":\"hit\"}";
    j << "]}}}";
    return j.str();
}

void BM_SkeletonFrame(benchmark::State& state) {
    engine::skeleton::SkeletonJson json;
    auto data = json.readText(makeSkeletonJson(), "bench");
    if (!data) {
        state.SkipWithError("the generated skeleton did not load");
        return;
    }
    engine::RefPtr<engine::SkeletonAnimation> node(engine::SkeletonAnimation::createWithData(data));
    int events = 0;
    node->setEventListener([&](int, const engine::skeleton::Event&) { ++events; });
    // Restarts the one-shot whenever track 1 ends, so its load lasts for the whole measurement.
    // The track check leaves the loop on track 0 alone.
    node->setEndListener([&](int track) {
        if (track == 1) node->setAnimation(1, "action", false);
    });
    node->setAnimation(0, "loop", true);
    node->setAnimation(1, "action", false);
    for (auto _ : state) {
        node->advance(kFrame);
        engine::AutoreleasePool::instance().drain();  // as the frame loop does
    }
    // A total over all iterations, not a rate; a play of the action lasts about 30 frames and
    // holds three events.
    state.counters["events"] = events;
    // The listeners capture locals by reference, and events is destroyed before node, so they are
    // removed while both still exist.
    node->clearListeners();
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
