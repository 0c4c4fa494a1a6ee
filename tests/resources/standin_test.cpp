// Checks the stand-in mother skeleton against the list of names the story stages use
// (NAMES.txt beside it), and checks that the skeleton, its atlas and its picture agree.
// Reads the JSON with RapidJSON directly, so it needs nothing of the skeleton runtime.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// GAME_SOURCE_DIR must be defined by the build as a string literal. The closing slash matters, as
// file names are appended directly.
const std::string kMamaDir = std::string(GAME_SOURCE_DIR) + "/resources/standin/SkeletalAnimation/mama/";
// One millisecond, well below the 16.7 ms of a frame, so a key that is off by a whole frame is
// still caught.
constexpr double kTimeTolerance = 1e-3;
constexpr double kOneFrame = 1.0 / 60.0;

// A file that cannot be opened gives an empty string, not an error. The tests notice it later: an
// empty manifest has no entries of any kind, empty JSON does not parse, and an empty picture fails
// the size check. Binary mode keeps the picture's bytes unchanged.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One line of the manifest.
struct Entry {
    // Counts from 1 and includes blank and comment lines, so where() points to the true line in
    // the text file.
    int line = 0;
    std::string kind;
    // The meaning goes by position and kind: an animation has its name, its seconds and perhaps
    // "loop"; an event has its name, its animation and its time; an attachment has its slot and
    // then its name.
    std::vector<std::string> words;  // the words after the kind
    std::string where() const { return "NAMES.txt:" + std::to_string(line); }
};

// Position and size in pixels on the page. Values the atlas does not give stay 0, and a zero width
// or height fails the picture test.
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Atlas {
    std::string page;
    int width = 0, height = 0;
    std::map<std::string, AtlasRegion> regions;
};

// A line that cannot be read adds a message to errors and is dropped while reading goes on, so one
// run reports every bad line. Only the number of words and the word "loop" are checked here, not
// whether times are numbers.
std::vector<Entry> readManifest(std::vector<std::string>& errors) {
    // The least and the most words allowed after each kind. An animation takes 2 or 3, so a line
    // with a name alone is an error.
    static const std::map<std::string, std::pair<size_t, size_t>> kArity = {{"animation", {2, 3}},  {"event", {3, 3}},
                                                                            {"bone", {1, 1}},       {"slot", {1, 1}},
                                                                            {"attachment", {2, 2}}, {"skin", {1, 1}}};
    std::vector<Entry> entries;
    std::istringstream in(readFile(kMamaDir + "NAMES.txt"));
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        Entry e;
        e.line = number;
        // A blank line fails the extraction and is skipped, like a line whose first word starts
        // with '#'. A '#' further along is no comment: it counts as a word and can break the word
        // count.
        if (!(words >> e.kind) || e.kind[0] == '#') continue;
        for (std::string w; words >> w;) e.words.push_back(w);
        auto arity = kArity.find(e.kind);
        if (arity == kArity.end() || e.words.size() < arity->second.first || e.words.size() > arity->second.second) {
            errors.push_back(e.where() + ": cannot read '" + text + "'");
            continue;
        }
        if (e.kind == "animation" && e.words.size() == 3 && e.words[2] != "loop") {
            errors.push_back(e.where() + ": third word must be 'loop'");
            continue;
        }
        entries.push_back(e);
    }
    return entries;
}

// Reads the atlas text by its layout: the first line after a blank one names the page, an
// unindented line without a colon starts a region, and "key: value" lines belong to the page when
// unindented and to the current region when indented. The order matters, since region must be set
// before its indented lines come.
Atlas readAtlas() {
    Atlas atlas;
    std::istringstream in(readFile(kMamaDir + "mama.atlas"));
    std::string line, region;
    bool expectPage = true;
    while (std::getline(in, line)) {
        // The carriage return is in the set so that an empty line still counts as blank in a file
        // with Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            expectPage = true;
            continue;
        }
        const bool indented = line[0] == ' ' || line[0] == '\t';
        const auto colon = line.find(':');
        if (expectPage) {
            atlas.page = line;
            expectPage = false;
        } else if (!indented && colon == std::string::npos) {
            region = line;
            // The lookup alone creates the region with zeros, so a name without any values still
            // reaches the tests and fails there.
            atlas.regions[region];
        } else if (colon != std::string::npos) {
            std::string key = line.substr(0, colon);
            key.erase(0, key.find_first_not_of(" \t"));
            int a = 0, b = 0;
            // Keeps only values that are two integers: "size: 64, 32" gives 64 and 32, while
            // "rotate: false" is skipped. Other pairs, such as "orig" or "offset", parse but match
            // no branch below.
            if (std::sscanf(line.c_str() + colon + 1, " %d , %d", &a, &b) != 2) continue;
            if (!indented && key == "size") {
                atlas.width = a;
                atlas.height = b;
            } else if (indented && key == "xy") {
                atlas.regions[region].x = a;
                atlas.regions[region].y = b;
            } else if (indented && key == "size") {
                atlas.regions[region].width = a;
                atlas.regions[region].height = b;
            }
        }
    }
    return atlas;
}

// The skeleton, the manifest and the atlas, loaded once for all tests.
class StandinMama : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        json_ = new rapidjson::Document();
        const std::string text = readFile(kMamaDir + "mama.json");
        // This form of Parse copies the strings into the document, so the text may go out of scope
        // afterwards.
        json_->Parse(text.c_str());
        // The error list must exist before the next line, which fills it while it reads the
        // manifest.
        manifestErrors_ = new std::vector<std::string>();
        manifest_ = new std::vector<Entry>(readManifest(*manifestErrors_));
        atlas_ = new Atlas(readAtlas());
    }
    static void TearDownTestSuite() {
        delete json_;
        delete manifest_;
        delete manifestErrors_;
        delete atlas_;
    }
    // A fatal failure here keeps the test body from running. The tests rely on that when they call
    // GetArray or GetObject on these five sections without checking the type first, which
    // RapidJSON would answer with an assertion.
    void SetUp() override {
        ASSERT_FALSE(json_->HasParseError()) << "mama.json does not parse, error at offset " << json_->GetErrorOffset();
        ASSERT_TRUE(json_->IsObject());
        for (const char* section : {"bones", "slots"}) ASSERT_TRUE(member(*json_, section).IsArray()) << section;
        for (const char* section : {"skins", "events", "animations"})
            ASSERT_TRUE(member(*json_, section).IsObject()) << section;
    }

    // Gives one shared null value for a missing name or a parent that is no object. Calls can
    // therefore be nested, as in skin, slot, attachment, with one type check at the end.
    static const rapidjson::Value& member(const rapidjson::Value& v, const char* name) {
        static const rapidjson::Value kNull;
        if (!v.IsObject()) return kNull;
        auto it = v.FindMember(name);
        return it == v.MemberEnd() ? kNull : it->value;
    }
    // A missing member, a null and a value of another type all read as an empty string, so callers
    // need to test only for that.
    static std::string text(const rapidjson::Value& v, const char* name) {
        const auto& m = member(v, name);
        return m.IsString() ? m.GetString() : std::string();
    }
    // The default of NAN makes a missing number fail a comparison instead of passing as 0:
    // EXPECT_NEAR and EXPECT_GT are both false for it. Callers that want a missing value to count
    // as zero pass 0.
    static double number(const rapidjson::Value& v, const char* name, double fallback = NAN) {
        const auto& m = member(v, name);
        return m.IsNumber() ? m.GetDouble() : fallback;
    }
    // Works for the sections that are arrays, bones and slots; skins, events and animations are
    // objects keyed by name. The set merges duplicates, so these are looked for in a separate
    // test.
    static std::set<std::string> names(const char* section) {
        std::set<std::string> out;
        for (const auto& item : member(*json_, section).GetArray()) out.insert(text(item, "name"));
        return out;
    }
    static const rapidjson::Value& animation(const std::string& name) {
        return member(member(*json_, "animations"), name.c_str());
    }
    // An animation that is missing or has no events gives an empty list. The sort by time lets
    // callers compare neighbours and take the second turn by its index.
    static std::vector<std::pair<std::string, double>> events(const rapidjson::Value& anim) {
        std::vector<std::pair<std::string, double>> out;
        const auto& keys = member(anim, "events");
        if (keys.IsArray())
            for (const auto& k : keys.GetArray()) out.emplace_back(text(k, "name"), number(k, "time"));
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return out;
    }
    // An animation lasts until its last key, whatever its timeline.
    static double lastKeyTime(const rapidjson::Value& anim) {
        // Starts at 0 and takes the latest time over all the key lists below. With bone keys up to
        // 1.5 and an event at 2.0 the result is 2.0, and an animation without keys lasts 0.
        double last = 0;
        auto keysOf = [&](const rapidjson::Value& keys) {
            if (!keys.IsArray()) return;
            for (const auto& k : keys.GetArray()) last = std::max(last, number(k, "time", 0));
        };
        auto timelinesOf = [&](const rapidjson::Value& byName) {  // name -> kind -> keys
            if (!byName.IsObject()) return;
            for (const auto& owner : byName.GetObject()) {
                // An owner may hold its keys directly as an array, or one level deeper under the
                // kind of timeline; both shapes are accepted.
                if (owner.value.IsArray()) keysOf(owner.value);
                else if (owner.value.IsObject())
                    for (const auto& timeline : owner.value.GetObject()) keysOf(timeline.value);
            }
        };
        timelinesOf(member(anim, "bones"));
        timelinesOf(member(anim, "slots"));
        timelinesOf(member(anim, "ik"));
        keysOf(member(anim, "events"));
        keysOf(member(anim, "drawOrder"));
        // These keys lie one level deeper, under skin, slot and attachment. Passing each skin's
        // value on makes the slot the owner and the attachment the timeline.
        const auto& ffd = member(anim, "ffd");
        if (ffd.IsObject())
            for (const auto& skin : ffd.GetObject()) timelinesOf(skin.value);
        return last;
    }
    // The pointers lead into the shared manifest, which stays valid because the list is not
    // changed after loading and is freed only once the suite ends.
    static std::vector<const Entry*> entries(const std::string& kind) {
        std::vector<const Entry*> out;
        for (const auto& e : *manifest_)
            if (e.kind == kind) out.push_back(&e);
        return out;
    }

    static rapidjson::Document* json_;
    static std::vector<Entry>* manifest_;
    static std::vector<std::string>* manifestErrors_;
    static Atlas* atlas_;
};

rapidjson::Document* StandinMama::json_ = nullptr;
std::vector<Entry>* StandinMama::manifest_ = nullptr;
std::vector<std::string>* StandinMama::manifestErrors_ = nullptr;
Atlas* StandinMama::atlas_ = nullptr;

// The other tests loop over the entries of one kind and would pass without checking anything if
// there were none, so each kind must have at least one.
TEST_F(StandinMama, ManifestReadsAndNamesEveryKind) {
    for (const auto& error : *manifestErrors_) ADD_FAILURE() << error;
    for (const char* kind : {"animation", "event", "bone", "slot", "attachment", "skin"})
        EXPECT_FALSE(entries(kind).empty()) << "no " << kind << " entries";
}

TEST_F(StandinMama, AnimationsLastAsListed) {
    std::map<std::string, std::string> seen;  // a name listed twice must agree
    for (const Entry* e : entries("animation")) {
        const std::string& name = e->words[0];
        // The reader does not check that this word is a number; std::stod throws if it is not,
        // which ends the test as failed.
        const double seconds = std::stod(e->words[1]);
        EXPECT_GT(seconds, 0) << e->where() << ": every animation a stage waits on must end";
        // The lengths are compared as text, so "1.5" and "1.50" for the same name count as two
        // lengths.
        auto [it, fresh] = seen.emplace(name, e->words[1]);
        EXPECT_TRUE(fresh || it->second == e->words[1]) << e->where() << ": " << name << " listed with two lengths";
        const auto& anim = animation(name);
        if (!anim.IsObject()) {
            ADD_FAILURE() << e->where() << ": no animation " << name;
            continue;
        }
        EXPECT_NEAR(lastKeyTime(anim), seconds, kTimeTolerance) << e->where() << ": " << name;
    }
}

// Works in both directions: first each listed event must be keyed at its time, then each keyed
// event must use up one listed entry. An event listed twice for an animation allows two keys, and
// a third is reported as stray.
TEST_F(StandinMama, EventsAreKeyedExactlyWhereListed) {
    std::multiset<std::pair<std::string, std::string>> listed;  // (animation, event) per time
    for (const Entry* e : entries("event")) {
        const std::string &name = e->words[0], &anim = e->words[1];
        const double time = std::stod(e->words[2]);
        EXPECT_TRUE(member(member(*json_, "events"), name.c_str()).IsObject())
            << e->where() << ": event " << name << " is not declared";
        const auto keyed = events(animation(anim));
        const bool found = std::any_of(keyed.begin(), keyed.end(), [&](const auto& k) {
            return k.first == name && std::fabs(k.second - time) < kTimeTolerance;
        });
        EXPECT_TRUE(found) << e->where() << ": no " << name << " in " << anim << " at " << time;
        listed.emplace(anim, name);
    }
    // A stray event would drive a stage that counts them, so nothing may be keyed unlisted.
    for (const auto& anim : member(*json_, "animations").GetObject()) {
        for (const auto& [name, time] : events(anim.value)) {
            auto it = listed.find({anim.name.GetString(), name});
            EXPECT_TRUE(it != listed.end())
                << anim.name.GetString() << " keys " << name << " at " << time << ", not in NAMES.txt";
            // Erasing by iterator removes a single entry. Erasing by value would remove every
            // equal one, and the second key of an event listed twice would then look stray.
            if (it != listed.end()) listed.erase(it);
        }
    }
}

TEST_F(StandinMama, EventsOfOneAnimationAreMoreThanAFrameApart) {
    for (const auto& anim : member(*json_, "animations").GetObject()) {
        const auto keyed = events(anim.value);
        for (size_t i = 1; i < keyed.size(); ++i)
            EXPECT_GT(keyed[i].second - keyed[i - 1].second, kOneFrame)
                << anim.name.GetString() << ": " << keyed[i - 1].first << " and " << keyed[i].first;
    }
}

// The ambulance counts three turns per first care animation; the drip pop-up and the readout
// must come after the second turn (the second drop) and before the third.
TEST_F(StandinMama, AmbulanceTurnsFrameTheSubScreens) {
    // A null subScreen means that only the turns of that animation are checked.
    const struct {
        const char* animation;
        const char* subScreen;
    } kCare[] = {
        {"JHC_1_huxiji_1", nullptr},    {"JHC_2_diaozhen_1", "JHC_diaozhen"},
        {"JHC_3_xindiantu_1", nullptr}, {"JHC_4_wendu_1", "JHC_wendu"},
        {"JHC_5_han_1", nullptr},
    };
    for (const auto& care : kCare) {
        std::vector<double> turns, subs;
        for (const auto& [name, time] : events(animation(care.animation))) {
            if (name == "JHC_zhuanshen") turns.push_back(time);
            else if (care.subScreen && name == care.subScreen) subs.push_back(time);
        }
        // Fatal, because the lines below index turns up to 2. The order of the indices is the
        // order in time, since events() sorts.
        ASSERT_EQ(turns.size(), 3u) << care.animation;
        EXPECT_GT(turns[0], 0) << care.animation << ": a turn at 0 fires on the first apply";
        if (!care.subScreen) continue;
        ASSERT_EQ(subs.size(), 1u) << care.animation;
        EXPECT_GT(subs[0], turns[1]) << care.animation;
        EXPECT_LT(subs[0], turns[2]) << care.animation;
    }
}

TEST_F(StandinMama, ListedBonesSlotsSkinsAndAttachmentsExist) {
    const auto bones = names("bones");
    const auto slots = names("slots");
    const auto& skins = member(*json_, "skins");
    for (const Entry* e : entries("bone"))
        EXPECT_TRUE(bones.count(e->words[0])) << e->where() << ": no bone " << e->words[0];
    for (const Entry* e : entries("slot"))
        EXPECT_TRUE(slots.count(e->words[0])) << e->where() << ": no slot " << e->words[0];
    for (const Entry* e : entries("skin"))
        EXPECT_TRUE(member(skins, e->words[0].c_str()).IsObject()) << e->where() << ": no skin " << e->words[0];
    for (const Entry* e : entries("attachment")) {
        bool found = false;
        // One skin that has the attachment under this slot is enough; the manifest does not say
        // which skin that is.
        for (const auto& skin : skins.GetObject())
            found = found || member(member(skin.value, e->words[0].c_str()), e->words[1].c_str()).IsObject();
        EXPECT_TRUE(found) << e->where() << ": no attachment " << e->words[1] << " for slot " << e->words[0];
    }
}

TEST_F(StandinMama, BonesSlotsAndAttachmentsReferToWhatExists) {
    // Filled while the array is walked, so a parent counts only if it stands earlier in the file.
    // Bones that all exist still fail if a child is listed before its parent.
    std::set<std::string> bones;
    for (const auto& bone : member(*json_, "bones").GetArray()) {
        const std::string parent = text(bone, "parent");
        EXPECT_TRUE(bones.empty() ? parent.empty() : bones.count(parent) == 1)
            << text(bone, "name") << ": the first bone is the root, every other follows its parent";
        EXPECT_TRUE(bones.insert(text(bone, "name")).second) << "bone " << text(bone, "name") << " twice";
    }
    std::set<std::string> slots;
    // The attachment a slot starts with is looked up in this skin alone, unlike the listed
    // attachments, which may come from any skin.
    const auto& defaultSkin = member(member(*json_, "skins"), "default");
    for (const auto& slot : member(*json_, "slots").GetArray()) {
        const std::string name = text(slot, "name");
        EXPECT_TRUE(slots.insert(name).second) << "slot " << name << " twice";
        EXPECT_TRUE(bones.count(text(slot, "bone"))) << "slot " << name << " on missing bone " << text(slot, "bone");
        const std::string setup = text(slot, "attachment");
        if (!setup.empty()) {
            EXPECT_TRUE(member(member(defaultSkin, name.c_str()), setup.c_str()).IsObject())
                << "slot " << name << " starts with " << setup << ", which the default skin lacks";
        }
    }
    for (const auto& skin : member(*json_, "skins").GetObject()) {
        for (const auto& slot : skin.value.GetObject()) {
            EXPECT_TRUE(slots.count(slot.name.GetString()))
                << "skin " << skin.name.GetString() << " has unknown slot " << slot.name.GetString();
            for (const auto& att : slot.value.GetObject()) {
                const std::string type = text(att.value, "type");
                // An attachment without a type is a region. Other types are left out of the atlas
                // and size checks.
                if (!type.empty() && type != "region") continue;
                // The region's name comes from the path, or else the name, or else the
                // attachment's own key in the skin. An attachment with key "hat" and path
                // "props/hat" needs the atlas region "props/hat".
                std::string region = text(att.value, "path");
                if (region.empty()) region = text(att.value, "name");
                if (region.empty()) region = att.name.GetString();
                EXPECT_TRUE(atlas_->regions.count(region))
                    << slot.name.GetString() << "/" << att.name.GetString() << ": no atlas region " << region;
                EXPECT_GT(number(att.value, "width", 0), 0) << att.name.GetString();
                EXPECT_GT(number(att.value, "height", 0), 0) << att.name.GetString();
            }
        }
    }
}

TEST_F(StandinMama, AnimationsKeyOnlyWhatExists) {
    const auto bones = names("bones");
    const auto slots = names("slots");
    const auto& skins = member(*json_, "skins");
    for (const auto& anim : member(*json_, "animations").GetObject()) {
        const std::string name = anim.name.GetString();
        const auto& byBone = member(anim.value, "bones");
        if (byBone.IsObject()) {
            for (const auto& b : byBone.GetObject())
                EXPECT_TRUE(bones.count(b.name.GetString())) << name << " keys missing bone " << b.name.GetString();
        }
        const auto& bySlot = member(anim.value, "slots");
        if (!bySlot.IsObject()) continue;
        for (const auto& s : bySlot.GetObject()) {
            EXPECT_TRUE(slots.count(s.name.GetString())) << name << " keys missing slot " << s.name.GetString();
            const auto& keys = member(s.value, "attachment");
            if (!keys.IsArray()) continue;
            for (const auto& k : keys.GetArray()) {
                const std::string att = text(k, "name");
                if (att.empty()) continue;  // a null name clears the slot
                // A key may show an attachment from any skin, so all of them are searched under
                // this slot's name.
                bool found = false;
                for (const auto& skin : skins.GetObject())
                    found = found || member(member(skin.value, s.name.GetString()), att.c_str()).IsObject();
                EXPECT_TRUE(found) << name << " shows " << att << " in " << s.name.GetString() << ", which no skin has";
            }
        }
    }
}

// The dressing room and the ambulance write the attachments and alphas of the slots they name;
// an animation keying one of them would undo the stage's change on every frame.
TEST_F(StandinMama, StagesOwnTheSlotsTheyWrite) {
    std::set<std::string> written;
    // The manifest's slot entries stand for the slots the stages write, so adding a slot there
    // also forbids the animations checked below to key it.
    for (const Entry* e : entries("slot")) written.insert(e->words[0]);
    for (const auto& anim : member(*json_, "animations").GetObject()) {
        const std::string name = anim.name.GetString();
        // A match of rfind at position 0 means "starts with". Animations with neither prefix may
        // key the listed slots.
        if (name.rfind("photo_", 0) != 0 && name.rfind("JHC_", 0) != 0) continue;
        const auto& bySlot = member(anim.value, "slots");
        if (!bySlot.IsObject()) continue;
        for (const auto& s : bySlot.GetObject())
            EXPECT_FALSE(written.count(s.name.GetString())) << name << " keys " << s.name.GetString();
    }
}

// A looping animation must end in the pose it starts with, or the loop jumps.
TEST_F(StandinMama, LoopsJoinWithoutAJump) {
    for (const Entry* e : entries("animation")) {
        // The reader accepts no third word but "loop", so the count alone tells the looping
        // animations apart.
        if (e->words.size() < 3) continue;
        const auto& byBone = member(animation(e->words[0]), "bones");
        if (!byBone.IsObject()) continue;
        for (const auto& b : byBone.GetObject()) {
            for (const auto& timeline : b.value.GetObject()) {
                const auto& keys = timeline.value;
                if (!keys.IsArray() || keys.Empty()) continue;
                // First and last go by the order in the file, not by time. A timeline with a
                // single key compares it with itself.
                const auto &first = keys[0], &last = keys[keys.Size() - 1];
                for (const char* field : {"angle", "x", "y"}) {
                    // Fields the timeline does not use are skipped. If the first key has the field
                    // and the last one lacks it, number() gives NAN and the comparison fails.
                    if (!member(first, field).IsNumber()) continue;
                    EXPECT_NEAR(number(first, field), number(last, field), 1e-6)
                        << e->where() << ": " << e->words[0] << " " << b.name.GetString() << " "
                        << timeline.name.GetString() << "." << field;
                }
            }
        }
    }
}

TEST_F(StandinMama, AtlasFitsItsPicture) {
    ASSERT_EQ(atlas_->page, "mama.png");
    const std::string png = readFile(kMamaDir + atlas_->page);
    // The header fields read below end at byte 24: 8 bytes of signature, 4 of chunk length and 4
    // of chunk type put the width at 16 and the height at 20.
    ASSERT_GE(png.size(), 24u);
    ASSERT_EQ(png.compare(1, 3, "PNG"), 0);
    // PNG stores its numbers with the highest byte first, so bytes 0, 0, 2, 0 give 512. The cast
    // to uint8_t comes first because char may be signed, and a byte of 0x80 or more would
    // otherwise fill the upper bits with ones.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), uint32_t(atlas_->width)) << "atlas page width differs from the picture";
    EXPECT_EQ(be32(20), uint32_t(atlas_->height)) << "atlas page height differs from the picture";
    ASSERT_FALSE(atlas_->regions.empty());
    for (const auto& [name, r] : atlas_->regions) {
        EXPECT_GT(r.width, 0) << name;
        EXPECT_GT(r.height, 0) << name;
        // A region may touch the edge but not cross it: on a page 512 wide, x 448 with width 64
        // fits and x 449 does not.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= atlas_->width && r.y + r.height <= atlas_->height)
            << name << " lies outside the page";
    }
}

}  // namespace
