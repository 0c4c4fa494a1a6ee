// Our stand-in test skeletons load and hold every name the bench scenes ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

struct Expected {
    const char* json;
    const char* atlas;
    std::vector<const char*> animations;
    std::vector<const char*> bones;
    std::vector<std::pair<const char*, const char*>> attachments;  // slot, attachment
    const char* skin;
};

class StandInTestSkeletons : public SkeletonScenesTest {};

TEST_F(StandInTestSkeletons, HoldWhatTheirScenesName) {
    const std::vector<Expected> table = {
        {"ipad/armature/spineboy.json", "ipad/armature/spineboy.atlas", {"walk", "jump", "run"}, {"gunTip"}, {}, nullptr},
        {"armature/spineboy.json", "armature/spineboy.atlas", {"run"}, {}, {}, nullptr},
        {"ipad/armature/sylph_1.json", "ipad/armature/sylph_1.atlas", {"idle", "fly", "pop"}, {},
         {{"one_balloon_body", "balloon_red"}}, nullptr},
        {"ipad/armature/skeleton_2.json", "ipad/armature/three.atlas", {"hug"}, {},
         {{"dress_5", "dress_1"}, {"dress_5", "dress_2"}, {"dress_5", "dress_3"}, {"dress_5", "dress_4"}}, nullptr},
        {"Skeletal_animation/swim/skeleton.json", "Skeletal_animation/swim/swim.atlas",
         {"yongyi_0_normal", "swim_ziyouyong", "swim_wayong", "swim_yangyong", "swim_dieyong"}, {}, {}, "rw1"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.json);
        Log::clear();
        SkeletonAnimation* s = SkeletonAnimation::createWithFile(e.json, e.atlas, 1);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(Log::contains("atlas:")) << "every region is on the page";
        if (e.skin) {
            EXPECT_TRUE(s->setSkin(e.skin));
        }
        for (const char* a : e.animations) {
            EXPECT_NE(s->setAnimation(0, a, false), nullptr) << a;
            s->advance(0.1f);
        }
        for (const char* b : e.bones) EXPECT_NE(s->findBone(b), nullptr) << b;
        for (const auto& [slot, att] : e.attachments) EXPECT_NE(s->getAttachment(slot, att), nullptr) << att;
    }
}

}  // namespace
