// The stand-in mother skeleton, read through the runtime the stages use: every name the stages
// rely on (listed in NAMES.txt beside it) must be found, and every listed animation must play to
// its end with exactly its listed events at their listed times.
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using engine::SkeletonAnimation;

namespace {

// The JSON and atlas paths below are relative and are looked up under this root by FileUtils. The
// names file is opened directly, so its path begins with a slash and is joined to the root.
const std::string kStandinRoot = std::string(GAME_SOURCE_DIR) + "/resources/standin";
const char* kJson = "SkeletalAnimation/mama/mama.json";
const char* kAtlas = "SkeletalAnimation/mama/mama.atlas";
const char* kNames = "/SkeletalAnimation/mama/NAMES.txt";
constexpr float kStageScale = 0.85f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kTimeTolerance = 1e-3;
// Past its length, an animation that has not ended is reported instead of stepped for ever.
constexpr double kOverrun = 1.0;

// One entry of the names file: its first word is the kind and the others follow in words. The
// number counts from 1 and serves the failure messages.
struct Line {
    int number = 0;
    std::string kind;
    std::vector<std::string> words;
};

// Gives an empty list if the file cannot be opened, which SetUp turns into a failure.
std::vector<Line> readNames() {
    std::vector<Line> out;
    std::ifstream in(kStandinRoot + kNames);
    std::string text;
    // Counting in the loop header keeps the number right across the blank and comment lines that
    // are skipped.
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        Line l;
        l.number = number;
        // The read fails on a blank line, and testing that first keeps kind[0] from looking at an
        // empty word.
        if (!(words >> l.kind) || l.kind[0] == '#') continue;
        for (std::string w; words >> w;) l.words.push_back(w);
        out.push_back(l);
    }
    return out;
}

// Holds an event either as the file lists it or as the player reported it, so that the two can be
// compared.
struct ListedEvent {
    std::string name;
    double time;
};

class StandinMamaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        // FileUtils is shared by the whole process, so its paths are reset before and after each
        // test.
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().setResourceRoot(kStandinRoot);
        names = readNames();
        ASSERT_FALSE(names.empty());
        mama = SkeletonAnimation::createWithFile(kJson, kAtlas, kStageScale);
        ASSERT_TRUE(mama);
        // Holds the node past the pool drains, one of which comes after each animation in the
        // playing test.
        mama->retain();
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp, and then mama can still be null.
        if (mama) mama->release();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance().reset();
    }

    // Returns an empty string when the runtime has what the line names, and otherwise a message
    // with the line number. A line with too few words makes at() throw, which fails the test.
    std::string missing(const Line& l) const {
        const engine::skeleton::SkeletonData& data = mama->getModel().data();
        auto where = "NAMES.txt:" + std::to_string(l.number) + " " + l.kind + " ";
        if (l.kind == "animation") {
            const engine::skeleton::Animation* a = data.findAnimation(l.words.at(0));
            if (!a) return where + l.words[0];
            if (std::abs(a->duration() - std::stod(l.words.at(1))) > kTimeTolerance)
                return where + l.words[0] + " lasts " + std::to_string(a->duration());
            return "";
        }
        if (l.kind == "event") {
            const engine::skeleton::Animation* a = data.findAnimation(l.words.at(1));
            // The words are event, animation and time. The event must be defined in the skeleton
            // and also keyed in that animation near the listed time.
            if (!data.findEvent(l.words[0]) || !a) return where + l.words[0] + " in " + l.words[1];
            const double t = std::stod(l.words.at(2));
            for (const engine::skeleton::Event& e : a->events())
                if (e.name() == l.words[0] && std::abs(e.time - t) <= kTimeTolerance) return "";
            return where + l.words[0] + " at " + l.words[2] + " in " + l.words[1];
        }
        if (l.kind == "bone") return mama->findBone(l.words.at(0)) ? "" : where + l.words[0];
        if (l.kind == "slot") return mama->findSlot(l.words.at(0)) ? "" : where + l.words[0];
        if (l.kind == "skin") return data.findSkin(l.words.at(0)) ? "" : where + l.words[0];
        if (l.kind == "attachment") {
            // The index is negative for an unknown slot. Being found in one skin is enough.
            const int slot = data.findSlotIndex(l.words.at(0));
            for (const auto& skin : data.skins)
                if (slot >= 0 && skin->getAttachment(slot, l.words.at(1))) return "";
            return where + l.words[0] + " " + l.words[1];
        }
        // A misspelt kind is reported as missing, so it cannot pass unnoticed.
        return where + "(unknown kind)";
    }

    std::vector<Line> names;
    SkeletonAnimation* mama = nullptr;
};

TEST_F(StandinMamaTest, LoadsThroughTheSearchPathsWithItsOwnPicture) {
    EXPECT_FALSE(engine::Log::contains("placeholder")) << "mama.png should be read";
    EXPECT_EQ(SkeletonAnimation::createWithFile("SkeletalAnimation/mama/nope.json", kAtlas, 1), nullptr);
}

TEST_F(StandinMamaTest, EveryListedNameIsFoundByTheRuntime) {
    std::vector<std::string> absent;
    for (const Line& l : names) {
        std::string m = missing(l);
        if (!m.empty()) absent.push_back(m);
    }
    // Gathers the misses into one message, so a single run shows them together.
    std::string all;
    for (const std::string& m : absent) all += "\n  " + m;
    EXPECT_TRUE(absent.empty()) << "missing from the stand-in mother:" << all;
}

TEST_F(StandinMamaTest, EveryListedAnimationPlaysToItsEndWithItsEventsOnTime) {
    std::map<std::string, std::vector<ListedEvent>> listed;
    for (const Line& l : names)
        if (l.kind == "event") listed[l.words.at(1)].push_back({l.words.at(0), std::stod(l.words.at(2))});

    std::vector<ListedEvent> fired;
    bool ended = false;
    mama->setEventListener([&](int track, const engine::skeleton::Event& e) {
        // Stores the entry's time when the call arrives, which is where the step ended and not the
        // key's own time.
        fired.push_back({e.name(), mama->getCurrent(track)->time()});
    });
    mama->setEndListener([&](int) { ended = true; });

    for (const Line& l : names) {
        if (l.kind != "animation") continue;
        const std::string& name = l.words.at(0);
        const double length = std::stod(l.words.at(1));
        SCOPED_TRACE(name);
        // Clearing can end the previous entry and call the end listener, so fired and ended must
        // be reset after it.
        mama->clearTracks();
        mama->setToSetupPose();
        fired.clear();
        ended = false;
        engine::skeleton::TrackEntry* entry = mama->setAnimation(0, name, false);
        ASSERT_TRUE(entry);
        double endedAt = 0;
        while (!ended && entry->time() < length + kOverrun) {
            mama->advance(kFrame);
            endedAt = entry->time();
        }
        EXPECT_TRUE(ended) << "never ended";
        EXPECT_GE(endedAt, length - kTimeTolerance);
        // For a length of 1 s the end must be seen between 0.999 and about 1.018, one frame plus
        // the tolerance.
        EXPECT_LT(endedAt, length + kFrame + kTimeTolerance);

        // An animation without listed events gets an empty list here, so it must not fire any.
        std::vector<ListedEvent> want = listed[name];
        // The file may list events in any order, while the player reports them by time. Equal
        // times keep the file's order.
        std::stable_sort(want.begin(), want.end(), [](auto& a, auto& b) { return a.time < b.time; });
        ASSERT_EQ(fired.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(fired[i].name, want[i].name) << "event " << i;
            // Reported in the frame that reaches its time.
            EXPECT_GE(fired[i].time, want[i].time - kTimeTolerance) << want[i].name;
            // An event listed at 0.25 must arrive with the entry between 0.249 and about 0.268.
            EXPECT_LT(fired[i].time, want[i].time + kFrame + kTimeTolerance) << want[i].name;
        }
        engine::AutoreleasePool::instance().drain();
    }
}

}  // namespace
