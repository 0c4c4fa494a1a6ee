/*
 * Checks what the skeleton and atlas loaders make of good, odd and broken input. The tests on good
 * input compare values in the fixture's loaded data, or in a second load at another scale, with
 * what the data files hold. Broken text has to give null and a single log line naming the file, so
 * those tests empty the log before each case. The last test sends a whole directory of files
 * through the fuzzing entry point, which covers the loader and the runtime together.
 */
#include "Fixture.h"

#include "../../fuzz/SkeletonFuzzInput.h"

#include <dirent.h>

#include <fstream>
#include <sstream>

using namespace engine::skeleton;

namespace {

class LoaderTest : public fixture::SkeletonTest {};

TEST_F(LoaderTest, FixtureReadsEveryPartWithItsDefaults) {
    EXPECT_EQ(data->width, 120);
    EXPECT_EQ(data->bones.size(), 10u);
    const BoneData* none = data->findBone("inheritsNone");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->inheritScale);
    EXPECT_FALSE(none->inheritRotation);
    EXPECT_TRUE(data->findBone("inheritsAll")->inheritScale);
    // A parent is held as an index into the bone list, so it is compared with an index and not
    // with a name.
    EXPECT_EQ(none->parent, data->findBoneIndex("scaled"));
    EXPECT_EQ(data->slots[1].name, "hand");
    // The alpha is a byte in the file, here 128, and becomes a fraction of 255 in memory.
    EXPECT_NEAR(data->slots[1].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(data->slots[0].color, engine::Color4F(1, 1, 1, 1));
    ASSERT_TRUE(data->defaultSkin);
    EXPECT_TRUE(data->findSkin("red"));
    const EventData* step = data->findEvent("step");
    EXPECT_EQ(step->intValue, 1);
    EXPECT_EQ(step->stringValue, "left");
    EXPECT_EQ(data->ikConstraints[0].bones.size(), 2u);
    EXPECT_TRUE(data->ikConstraints[0].bendPositive);
    // The animation state tests count on these two lengths: walk loops every second and "short" is
    // over after 0.2 s.
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->duration(), 1);
    EXPECT_FLOAT_EQ(data->findAnimation("short")->duration(), 0.2f);
    // Keys override the event's defaults only where they say so.
    const auto& events = data->findAnimation("oneshot")->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].floatValue, 2.5f);
    EXPECT_EQ(events[1].stringValue, "left");
}

TEST_F(LoaderTest, LoaderScaleAppliesToLengthsPositionsSizesAndVertices) {
    // Doubling is exact in floating point, which is why most values below are compared without a
    // tolerance.
    auto big = fixture::load(2);
    ASSERT_TRUE(big);
    const BoneData* scaled = big->findBone("scaled");
    EXPECT_EQ(scaled->x, 200);
    EXPECT_EQ(scaled->scaleX, 2);  // scales and angles are not lengths
    EXPECT_EQ(scaled->rotation, 90);
    EXPECT_EQ(big->findBone("upper")->length, 100);
    int body = big->findSlotIndex("body");
    auto* region = static_cast<RegionAttachment*>(big->defaultSkin->getAttachment(body, "body"));
    EXPECT_EQ(region->width, 80);
    EXPECT_EQ(region->y, 20);
    auto* box = static_cast<BoundingBoxAttachment*>(big->defaultSkin->getAttachment(big->findSlotIndex("box"), "hitbox"));
    EXPECT_EQ(box->vertices[2], 20);
    auto* skinned = static_cast<SkinnedMeshAttachment*>(
        big->defaultSkin->getAttachment(big->findSlotIndex("skin"), "skinned"));
    // This array mixes kinds of values: index 0 is a position and is scaled, index 2 is a weight
    // and is not. The scale therefore cannot simply be applied to the whole array.
    EXPECT_EQ(skinned->weights[0], 10);
    EXPECT_EQ(skinned->weights[2], 1);  // weights are not lengths
    Skeleton pose(big);
    big->findAnimation("oneshot")->apply(pose, 0.5f, 1);
    // The key's move is added to the setup position, and both are lengths: -200 from the setup
    // pose and 60 from the key.
    EXPECT_EQ(pose.findBone("spinner")->x, -200 + 60);
    big->findAnimation("deform")->apply(pose, 1, 1);
    // Deform offsets are lengths as well and have to grow with the mesh they move.
    EXPECT_EQ(pose.findSlot("cloth")->attachmentVertices[2], 8);
}

TEST_F(LoaderTest, AtlasReadsPagesRegionsAndTextureCoordinates) {
    auto atlas = Atlas::createFromFile(fixture::path("fixture.atlas"));
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 1u);
    EXPECT_EQ(atlas->pages()[0].width, 128);
    // The atlas's own directory is put in front of the page name, so the picture is looked for
    // beside the atlas.
    EXPECT_EQ(atlas->pages()[0].path, fixture::path("fixture.png"));
    const AtlasRegion* hand = atlas->findRegion("hand");
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->rotate);
    EXPECT_EQ(hand->originalWidth, 12);
    EXPECT_EQ(hand->offsetY, 2);
    // Turned in the page, the 10 x 20 picture takes 20 x 10 pixels.
    EXPECT_FLOAT_EQ(hand->u, 0.5f);
    // The region starts at 0.5 * 128 = 64 and is 20 wide in the page because it is turned, so its
    // right edge is at 84.
    EXPECT_FLOAT_EQ(hand->u2, 84 / 128.0f);
    EXPECT_FLOAT_EQ(hand->v2, 10 / 64.0f);
    auto* region = static_cast<RegionAttachment*>(data->defaultSkin->getAttachment(data->findSlotIndex("hand"), "hand"));
    // Loading has also tied the attachment to its atlas region, which the texture coordinates
    // below are taken from.
    ASSERT_EQ(region->region->name, "hand");
    // Packed turned counter-clockwise: the picture's bottom left is the packed bottom right, its
    // top right the packed top left.
    EXPECT_EQ(region->uvs[0], hand->u2);
    EXPECT_EQ(region->uvs[1], hand->v2);
    // Coordinates are stored as pairs per corner, so 4 and 5 belong to the third corner, the one
    // opposite the first.
    EXPECT_EQ(region->uvs[4], hand->u);
    EXPECT_EQ(region->uvs[5], hand->v);
}

TEST_F(LoaderTest, MalformedFilesGiveNullAndOneLogLineWithTheReason) {
    // The reason is only a piece of the message, so the wording around it may change without
    // breaking a case.
    struct Case {
        const char* label;
        const char* json;
        const char* reason;
    };
    // Each text is kept as small as its fault allows, so that the intended check is the one that
    // fails. In "skinned count overruns" the list 1,0,1,1 announces one bone, then gives its index
    // and position but no weight. In "deform overruns the mesh" the mesh has two numbers, and two
    // values from offset 1 on would need three. In "triangle out of range" there is one vertex, so
    // index 1 is already too high.
    const Case cases[] = {
        {"empty", "", "JSON error"},
        {"truncated", "{\"bones\": [{\"name\": \"root\"", "JSON error"},
        {"not an object", "[1, 2]", "not an object"},
        {"NaN", "{\"bones\": [{\"name\": \"root\", \"x\": NaN}]}", "JSON error"},
        {"huge number", "{\"bones\": [{\"name\": \"root\", \"x\": 1e300}]}", "out of range"},
        {"bones not an array", "{\"bones\": {}}", "not an array"},
        {"name not a string", "{\"bones\": [{\"name\": 3}]}", "not a string"},
        {"number as text", "{\"bones\": [{\"name\": \"r\", \"x\": \"12\"}]}", "not a number"},
        {"bool as number", "{\"bones\": [{\"name\": \"r\", \"flipX\": 1}]}", "not a boolean"},
        {"unknown parent", "{\"bones\": [{\"name\": \"r\"}, {\"name\": \"a\", \"parent\": \"q\"}]}", "unknown bone"},
        {"child before parent", "{\"bones\": [{\"name\": \"a\", \"parent\": \"r\"}, {\"name\": \"r\"}]}", "unknown bone"},
        {"duplicate bone", "{\"bones\": [{\"name\": \"r\"}, {\"name\": \"r\"}]}", "duplicate"},
        {"slot on unknown bone", "{\"bones\": [{\"name\": \"r\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"x\"}]}",
         "unknown bone"},
        {"colour not hex",
         "{\"bones\": [{\"name\": \"r\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"r\", \"color\": \"zz0000ff\"}]}",
         "hexadecimal"},
        {"skin of unknown slot", "{\"bones\": [{\"name\": \"r\"}], \"skins\": {\"default\": {\"s\": {}}}}",
         "unknown slot"},
        {"unknown attachment type",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"a":{"type":"laser"}}}}})",
         "unknown attachment type"},
        {"skinned count overruns",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{"type":"skinnedmesh","uvs":[0,0],"vertices":[1,0,1,1]}}}}})",
         "ends inside"},
        {"skinned negative count",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{"type":"skinnedmesh","uvs":[0,0],"vertices":[-1,0,1,1,1]}}}}})",
         "negative"},
        {"skinned bone out of range",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{"type":"skinnedmesh","uvs":[0,0],"vertices":[1,7,1,1,1]}}}}})",
         "out of range"},
        {"skinned fractional index",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{"type":"skinnedmesh","uvs":[0,0],"vertices":[1,0.5,1,1,1]}}}}})",
         "not an integer"},
        {"triangle out of range",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{"type":"mesh","uvs":[0,0],"vertices":[1,1],"triangles":[0,0,1]}}}}})",
         "triangle index"},
        {"uvs do not match",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{"type":"mesh","uvs":[0,0,1],"vertices":[1,1]}}}}})",
         "uvs"},
        {"ik with three bones",
         R"({"bones":[{"name":"r"},{"name":"a","parent":"r"}],"ik":[{"name":"k","bones":["r","a","a"],"target":"r"}]})",
         "one or two"},
        {"ik targets itself",
         R"({"bones":[{"name":"r"},{"name":"a","parent":"r"}],"ik":[{"name":"k","bones":["a"],"target":"a"}]})", "target"},
        {"keys out of order",
         R"({"bones":[{"name":"r"}],"animations":{"a":{"bones":{"r":{"rotate":[{"time":1},{"time":0.5}]}}}}})", "order"},
        {"negative time", R"({"bones":[{"name":"r"}],"animations":{"a":{"bones":{"r":{"rotate":[{"time":-1}]}}}}})",
         "negative time"},
        {"bad curve",
         R"({"bones":[{"name":"r"}],"animations":{"a":{"bones":{"r":{"rotate":[{"time":0,"curve":[1,2]}]}}}}})", "curve"},
        {"animated unknown bone", R"({"bones":[{"name":"r"}],"animations":{"a":{"bones":{"q":{}}}}})", "unknown bone"},
        {"unknown event", R"({"bones":[{"name":"r"}],"animations":{"a":{"events":[{"time":0,"name":"boom"}]}}})",
         "unknown event"},
        {"draw order offset out of range",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"animations":{"a":{"drawOrder":[{"time":0,"offsets":[{"slot":"s","offset":1}]}]}}})",
         "offset"},
        {"deform overruns the mesh",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{"type":"mesh","uvs":[0,0],"vertices":[1,1]}}}},"animations":{"a":{"ffd":{"default":{"s":{"m":[{"time":0,"offset":1,"vertices":[1,1]}]}}}}}})",
         "overrun"},
        {"deform of a region",
         R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r"}],"skins":{"default":{"s":{"m":{}}}},"animations":{"a":{"ffd":{"default":{"s":{"m":[{"time":0}]}}}}}})",
         "not a mesh"},
    };
    for (const Case& c : cases) {
        engine::Log::clear();
        // A new loader for each case, so a failed read cannot influence the next one.
        SkeletonJson json;
        EXPECT_EQ(json.readText(c.json, "case.json"), nullptr) << c.label;
        auto lines = engine::Log::lines();
        // This has to stop the test when it fails, since the checks below read lines[0], which
        // does not exist in an empty log. The label tells which case it was; later cases are then
        // not run.
        ASSERT_EQ(lines.size(), 1u) << c.label;
        EXPECT_NE(lines[0].find("case.json"), std::string::npos) << c.label << ": " << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.label << ": " << lines[0];
    }
}

TEST_F(LoaderTest, UnknownFieldsAreIgnored) {
    SkeletonJson json;
    // Unknown names are placed at every level: the top, a bone, a slot, an animation and a bone's
    // timelines. This differs from an unknown attachment type, which is refused.
    auto d = json.readText(R"({"future": [1, {"x": 2}], "bones": [{"name": "r", "shear": 4, "color": "ff00ff00"}],
        "slots": [{"name": "s", "bone": "r", "blend": "screen"}],
        "animations": {"a": {"paths": {}, "bones": {"r": {"shear": [{"time": 0}]}}}}})",
                           "extra.json");
    ASSERT_TRUE(d);
    // An animation in which nothing was recognised is still kept under its name and has length 0.
    EXPECT_EQ(d->findAnimation("a")->duration(), 0);
}

TEST_F(LoaderTest, MissingFilesAreLoggedByName) {
    SkeletonJson json;
    EXPECT_EQ(json.readFile("/nonexistent/mama.json"), nullptr);
    EXPECT_TRUE(engine::Log::contains("/nonexistent/mama.json"));
    EXPECT_EQ(Atlas::createFromFile("/nonexistent/mama.atlas"), nullptr);
    EXPECT_TRUE(engine::Log::contains("/nonexistent/mama.atlas"));
    // The skeleton file is fine here, but a missing atlas makes the whole load fail. A missing
    // page picture is treated more mildly: it is logged and a placeholder is drawn.
    EXPECT_EQ(SkeletonModel::createFromFiles(fixture::path("fixture.json"), "/nonexistent/mama.atlas", 1), nullptr);
}

TEST_F(LoaderTest, MalformedAtlasGivesNull) {
    // In order: no text at all, a page size that is not a number, a position with one value
    // instead of two, and a negative region width.
    const char* cases[] = {"", "page.png\nsize: a, 2\n", "page.png\nsize: 4, 4\nr\n  xy: 1\n",
                           "page.png\nsize: 4, 4\nr\n  size: -3, 2\n"};
    for (const char* text : cases) {
        engine::Log::clear();
        EXPECT_EQ(Atlas::createFromText(text, "", "bad.atlas"), nullptr) << text;
        // One line per failure, found by the name passed in, since text read from memory has no
        // path of its own.
        EXPECT_EQ(engine::Log::count("bad.atlas"), 1) << text;
    }
}

TEST_F(LoaderTest, ModelLoadsFromFilesWithTheSetupPoseComputed) {
    SkeletonModel* model = SkeletonModel::createFromFiles(fixture::path("fixture.json"), fixture::path("fixture.atlas"),
                                                          0.5f);
    ASSERT_TRUE(model);
    // No step has been taken, so the world position must have been worked out during creation. The
    // value is half of 100; the same bone sits at 200 when loaded with scale 2.
    EXPECT_NEAR(model->findBone("scaled")->worldX, 50, 1e-4);
    EXPECT_TRUE(model->findSlot("body")->attachment());
}

// Every corpus file goes through the loader and runtime; the broken ones must fail cleanly.
TEST_F(LoaderTest, FuzzCorpusLoadsOrFailsCleanly) {
    const std::string dir = std::string(GAME_SOURCE_DIR) + "/tests/fuzz/corpus";
    DIR* d = opendir(dir.c_str());
    ASSERT_TRUE(d) << dir;
    int files = 0;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // Leaves out the directory's own "." and ".." entries along with hidden files.
        if (name[0] == '.') continue;
        // Binary mode hands the bytes over unchanged, as the corpus may hold more than plain text.
        std::ifstream in(dir + "/" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        bool loaded = skeleton_fuzz::run(ss.str());
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix. Files with other names may load or fail; for them it is enough that the run
        // comes to its end.
        if (name.rfind("broken_", 0) == 0) {
            EXPECT_FALSE(loaded) << name;
        }
        ++files;
    }
    closedir(d);
    // An empty directory would pass the loop without checking anything, so at least one file is
    // required.
    EXPECT_GT(files, 0);
}

}  // namespace
