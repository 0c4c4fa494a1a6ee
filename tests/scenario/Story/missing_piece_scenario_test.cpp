// Each of the six stages entered as a child enters it (the start screen, the map, the stage's intro
// card, start) with a piece it cannot go on without unreadable: the mother's skeleton, or for the
// clinic, which has no mother skeleton, a tool of its tray, a twin or the arrow that shows where a
// tool goes. Every one gives the stage map back, with the back key answered there and nothing passed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Classes/Story/StoryProbes.h"
#include "Stages/TOV_AmbulanceScene.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "Story/TOV_StartScene.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/TextureCache.h"
#include "support/AppRoad.h"
#include "support/JavaCallRecorder.h"

using namespace engine;

namespace {

constexpr const char* kMotherSkeleton = "SkeletalAnimation/mama/mama.json";

struct MissingPiece {
    int stage;
    const char* file;      // written unreadable over the stand-in of that name
    bool placeholdersOff;  // a picture that cannot be read is then missing, not a stand-in
    bool tapTheRoad;       // the ambulance meets her only once the child has tapped the road
    const char* name;      // after the stage's number in the test's name, for a stage with more rows
};

void PrintTo(const MissingPiece& piece, std::ostream* out) { *out << "stage " << piece.stage << ", " << piece.file; }

const MissingPiece kPieces[] = {
    {1, kMotherSkeleton, false, false, ""},      {2, kMotherSkeleton, false, false, ""},
    {3, kMotherSkeleton, false, false, ""},      {4, kMotherSkeleton, false, true, ""},
    {5, kMotherSkeleton, false, false, ""},      {6, "zgbb_xzt_tzj.png", true, false, ""},  // the scales
    {6, "body_girl_1.png", true, false, "Twin"}, {6, "common/ui_jt.png", true, false, "Arrow"},
};

class MissingPieceScenario : public AppRoad, public ::testing::WithParamInterface<MissingPiece> {
protected:
    void TearDown() override {
        TextureCache::getInstance()->setPlaceholdersEnabled(true);
        AppRoad::TearDown();
    }
    // Steps until the map is the running screen, `frames` at the most.
    bool backOnTheMap(int frames) {
        for (int i = 0; i < frames && !screen<TOV_HallScene>(); ++i) harness.step();
        return screen<TOV_HallScene>() != nullptr;
    }

    JavaCallRecorder java;
};

}  // namespace

TEST_P(MissingPieceScenario, TheStageGivesTheMapBackAndTheMapAnswersBack) {
    const MissingPiece& piece = GetParam();
    UserDefault& saved = harness.settings();
    for (int stage = 1; stage < piece.stage; ++stage)
        saved.setBoolForKey("LEVEL_" + std::to_string(stage) + "_PASSED_1", true);
    for (int gate = 1; gate <= 4; ++gate) saved.setBoolForKey("LEVEL_" + std::to_string(gate) + "_MINI_1", true);
    // Truncated text: the skeleton reader and the picture decoder both refuse it.
    ASSERT_FALSE(harness.writeFile(piece.file, "{ not a skeleton nor a picture").empty());
    if (piece.placeholdersOff) TextureCache::getInstance()->setPlaceholdersEnabled(false);

    harness.step(60);
    ASSERT_TRUE(harness.tapNode(probe(screen<TOV_StartScene>()).getPlayItem()));
    TOV_HallScene* map = screen<TOV_HallScene>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(probe(map).getStageItem(piece.stage)->isEnabled());
    ASSERT_TRUE(harness.tapNode(probe(map).getStageItem(piece.stage)));
    TOV_SelectLevelTipLayer* card = screen<TOV_SelectLevelTipLayer>();
    ASSERT_NE(card, nullptr);
    harness.clearLog();
    ASSERT_TRUE(harness.tapNode(probe(card).getStartItem()));
    if (piece.tapTheRoad) {
        harness.step(60);
        ASSERT_NE(screen<TOV_AmbulanceScene>(), nullptr) << "the ride starts on the road, before her";
        harness.tapAt(Vec2(320, 480));
    }
    // The home stage shows her after its 1.3 s title; the rest try at once.
    ASSERT_TRUE(backOnTheMap(5 * 60)) << "stage " << piece.stage << " left a screen without a way on";
    EXPECT_TRUE(harness.logged("the stage could not be set up; back to the stage map"));

    harness.step(3 * 60);  // nothing of the stage comes back over the map
    ASSERT_NE(screen<TOV_HallScene>(), nullptr);
    java.clear();
    harness.pressBack();
    harness.step();
    EXPECT_EQ(java.count("showExitConfirmDlg"), 1) << "the map answers the back key";
    EXPECT_FALSE(saved.getBoolForKey("LEVEL_" + std::to_string(piece.stage) + "_PASSED_1", false));
    EXPECT_TRUE(probe(screen<TOV_HallScene>()).getStageItem(piece.stage)->isEnabled()) << "the stage can be tried again";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, MissingPieceScenario, ::testing::ValuesIn(kPieces),
                         [](const ::testing::TestParamInfo<MissingPiece>& info) {
                             return "Stage" + std::to_string(info.param.stage) + info.param.name;
                         });
