// Our stand-in test skeletons load and hold every name the bench scenes ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {

// One skeleton with the names its scene uses. An empty list asks for no check of that kind, and a
// null skin leaves the skin as loaded.
struct Expected {
    const char* json;
    const char* atlas;
    std::vector<const char*> animations;
    std::vector<const char*> bones;
    std::vector<std::pair<const char*, const char*>> attachments;  // slot, attachment
    const char* skin;
};

// Problems with an atlas show up in the log, so the tests clear it, load a skeleton and then
// search the lines. The second test damages copies of an atlas to prove that this search finds
// what it should.
class StandInTestSkeletons : public SkeletonScenesTest {
protected:
    // The lines the loader logs for an atlas that lacks a region or a page, or cannot be read.
    static std::vector<std::string> atlasTrouble() {
        std::vector<std::string> found;
        for (const std::string& line : Log::lines())
            for (const char* text : {"have no atlas region", "atlas page", "atlas: cannot load"})
                if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
    // The stand-in atlas text with `from` replaced by `to`, written over it in the test's own
    // folder beside a copy of its page (pages are found beside their atlas).
    void editedAtlas(const std::string& name, const std::string& page, const std::string& from, const std::string& to) {
        const std::string standIn = std::string(GAME_SOURCE_DIR) + "/resources/standin/";
        std::string text = FileUtils::getInstance().getStringFromFile(standIn + name);
        const size_t at = text.find(from);
        // Fails if the text to replace is not there, since an unchanged atlas would prove nothing.
        // Just the first occurrence is replaced.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        const std::filesystem::path path = writable() + "res/" + name;
        // The atlas name carries subfolders of its own, which must exist before the file can be
        // written.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        // Overwriting is allowed because both cases below copy the same page to the same place.
        std::filesystem::copy_file(standIn + page, path.parent_path() / std::filesystem::path(page).filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(StandInTestSkeletons, HoldWhatTheirScenesName) {
    const std::vector<Expected> table = {
        {"ipad/armature/spineboy.json", "ipad/armature/spineboy.atlas", {"walk", "jump", "run"}, {"gunTip"}, {}, nullptr},
        {"armature/spineboy.json", "armature/spineboy.atlas", {"run"}, {}, {}, nullptr},
        {"ipad/armature/sylph_1.json",
         "ipad/armature/sylph_1.atlas",
         {"idle", "fly", "pop"},
         {},
         {{"one_balloon_body", "balloon_red"}},
         nullptr},
        {"ipad/armature/skeleton_2.json",
         "ipad/armature/three.atlas",
         {"hug"},
         {},
         {{"dress_5", "dress_1"}, {"dress_5", "dress_2"}, {"dress_5", "dress_3"}, {"dress_5", "dress_4"}},
         nullptr},
        {"Skeletal_animation/swim/skeleton.json",
         "Skeletal_animation/swim/swim.atlas",
         {"yongyi_0_normal", "swim_ziyouyong", "swim_wayong", "swim_yangyong", "swim_dieyong"},
         {},
         {},
         "rw1"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.json);
        // Keeps trouble logged for one row from being blamed on the next.
        Log::clear();
        SkeletonAnimation* s = SkeletonAnimation::createWithFile(e.json, e.atlas, 1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(atlasTrouble(), std::vector<std::string>{}) << "every region is on a page that can be read";
        if (e.skin) {
            // The skin is put on before the animations run, in the order a scene needs it.
            EXPECT_TRUE(s->setSkin(e.skin));
        }
        for (const char* a : e.animations) {
            EXPECT_NE(s->setAnimation(0, a, false), nullptr) << a;
            // Runs the animation for a moment as well, so that it is applied to the bones and not
            // just found by name.
            s->advance(0.1f);
        }
        for (const char* b : e.bones) EXPECT_NE(s->findBone(b), nullptr) << b;
        // The attachment is looked up within its slot, so a picture of the right name under
        // another slot would not do. The slot dress_5 has to hold four of them.
        for (const auto& [slot, att] : e.attachments) EXPECT_NE(s->getAttachment(slot, att), nullptr) << att;
    }
}

// The check above must notice an atlas that lost a region or whose page is gone.
TEST_F(StandInTestSkeletons, AnAtlasMissingARegionOrAPageIsCaught) {
    const char* json = "ipad/armature/sylph_1.json";
    const char* atlas = "ipad/armature/sylph_1.atlas";
    struct Case {
        const char* from;
        const char* to;
        const char* logged;
    };
    // Each edit breaks one thing. The first renames a region and leaves the page alone, the second
    // names a page that is not there although sylph_1.png is copied beside the atlas. The line end
    // in the text ties the match to the end of a line.
    const Case cases[] = {
        {"balloon_red\n", "balloon_gone\n", "have no atlas region"},
        {"sylph_1.png\n", "sylph_gone.png\n", "atlas page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        editedAtlas(atlas, "ipad/armature/sylph_1.png", c.from, c.to);
        Log::clear();
        SkeletonAnimation* s = SkeletonAnimation::createWithFile(json, atlas, 1);
        const std::vector<std::string> trouble = atlasTrouble();
        // One edit must give exactly one line of trouble. Whether the skeleton still loads is left
        // open and merely shown in the failure message.
        ASSERT_EQ(trouble.size(), 1u) << (s ? "loaded" : "not loaded");
        EXPECT_NE(trouble[0].find(c.logged), std::string::npos) << trouble[0];
        // Takes the edited atlas away again, so the name no longer leads to the damaged copy.
        std::filesystem::remove(writable() + "res/" + atlas);
    }
}

}  // namespace
