// Stage 2 played through the host from the stage map, as a device would: the intro card, the
// walk-in, the dressing room, a shoe put on, the photo, the display screen; a picture of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "Classes/Story/StoryProbes.h"
#include "Story/DressingRoomTables.h"
#include "Story/TOV_DisplayScene.h"
#include "Story/TOV_DressingRoomScene.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "Story/TOV_StartScene.h"
#include "engine/platform/AppFactory.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "support/AppRoad.h"
#include "support/GameState.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Walks one fixed route through the whole application, stepping a set number of frames between
// gestures and saving a picture at each stop. AppRoad launches and stops the game; this class adds
// the picture folder. The test relies on the saved settings twice: a flag set beforehand opens the
// stage, and the flag read back at the end shows that it was passed.
class Stage2RoadTest : public AppRoad {
protected:
    void SetUp() override {
        AppRoad::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so the failure is
        // checked here before the harness is asked for its folder.
        if (HasFatalFailure()) return;
        shots = harness.writableDir() + "shots/";  // removed with the harness's folder
        std::filesystem::create_directories(shots);
    }
    void shot(const std::string& name) { EXPECT_TRUE(harness.screenshot(shots + name + ".png")) << name; }

    std::string shots;
};

}  // namespace

TEST_F(Stage2RoadTest, FromTheMapThroughTheDressingRoomToTheDisplayScreen) {
    // Stage 2 can be chosen on the map only once stage 1 is passed.
    harness.settings().setBoolForKey("LEVEL_1_PASSED_1", true);
    harness.step(60);
    ASSERT_TRUE(harness.tapNode(probe(screen<TOV_StartScene>()).getPlayItem()));
    TOV_HallScene* map = screen<TOV_HallScene>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(harness.tapNode(probe(map).getStageItem(2)));
    TOV_SelectLevelTipLayer* card = screen<TOV_SelectLevelTipLayer>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(harness.tapNode(probe(card).getStartItem()));
    // 40 frames in, the walk-in is still on screen; after 140 more, 180 in all, the dressing room
    // must have taken over.
    harness.step(40);
    shot("walk-in");
    harness.step(140);
    TOV_DressingRoomScene* room = screen<TOV_DressingRoomScene>();
    ASSERT_NE(room, nullptr);
    shot("room");

    ASSERT_TRUE(harness.tapNode(probe(room).getCategoryButton(DressingRoom::kShoes)));
    harness.step(30);
    KLTouchableSprite* shoe = probe(room).getItems(DressingRoom::kShoes)[0];
    SkeletonAnimation* figures = probe(room).getFigures();
    const DressingRoom::ArrowPlace& place = DressingRoom::kArrowPlaces[DressingRoom::kShoes].left;
    skeleton::Bone* foot = figures->findBone(place.bone);
    // The bone's place and the offset are both in the figures' own space, so they are added first
    // and converted together.
    const Vec2 target = figures->convertToWorldSpace(Vec2(foot->worldX, foot->worldY) + place.offset);
    const Size size = shoe->getContentSize();
    harness.drag(shoe->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), target, 8);
    // The choice is already saved when the drag returns, before the frames stepped for the
    // picture.
    EXPECT_EQ(harness.settings().getIntegerForKey("body1_TOV_DRESSED_UNLCOK_XIEZI_NV_L_"), 1);
    harness.step(120);
    shot("dressed");

    ASSERT_TRUE(harness.tapNode(probe(room).getDoneItem()));
    harness.step(140);
    shot("photo");
    harness.step(200);
    ASSERT_NE(screen<TOV_DisplayScene>(), nullptr);
    harness.settings().reloadFromDisk();  // the flag as the file holds it
    EXPECT_TRUE(harness.settings().getBoolForKey("LEVEL_2_PASSED_1"));
    shot("display");
    const std::vector<std::string> scenes = harness.scenesLogged();
    // Only the last three entries are compared. The start screen, the map and the card come before
    // them, so the log is long enough to count back from its end.
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()),
              (std::vector<std::string>{"TOV_InDressingRoomScene", "TOV_DressingRoomScene", "TOV_DisplayScene"}));
}
