// The road a child takes, played through the host as a device would: the start screen, play, the
// stage map, the first stage's intro card, back to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "Classes/Story/StoryProbes.h"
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
#include "support/JavaCallRecorder.h"

using namespace engine;

namespace {

// Follows the child between the start screen, the map and an intro card, and checks what the game
// tells the Java layer on the way. AppRoad gives each test a fresh launch, while the recorder
// gathers calls until it is cleared, so a count covers everything since the last clear.
class StoryRoadTest : public AppRoad {
protected:
    // Compares the whole recorded line, arguments included, whereas java.count is given just the
    // method's name.
    bool called(const std::string& line) const {
        const auto lines = java.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // As a member it exists before SetUp launches the game.
    JavaCallRecorder java;
};

}  // namespace

TEST_F(StoryRoadTest, FromTheStartScreenToTheFirstIntroCardAndBack) {
    harness.settings().setBoolForKey("LEVEL_1_PASSED_1", true);  // a child who finished stage 1 before
    harness.step(60);
    TOV_StartScene* start = screen<TOV_StartScene>();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(called("showAD(false)"));

    ASSERT_TRUE(harness.tapNode(probe(start).getPlayItem()));
    TOV_HallScene* map = screen<TOV_HallScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(called("logFlurryEvent(TOV_HallScene)"));
    // One passed stage opens the next and no more: with stage 1 passed, 2 is enabled and 3 is not.
    EXPECT_TRUE(probe(map).getStageItem(2)->isEnabled());
    EXPECT_FALSE(probe(map).getStageItem(3)->isEnabled());
    ASSERT_NE(probe(map).getArrow(), nullptr);

    // Without this, the showAD(false) already recorded on the start screen would satisfy the same
    // check made for the card below.
    java.clear();
    ASSERT_TRUE(harness.tapNode(probe(map).getStageItem(1)));
    TOV_SelectLevelTipLayer* card = screen<TOV_SelectLevelTipLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(probe(card).getStage(), 1);
    harness.step(40);
    EXPECT_EQ(java.count("loadChartBoost"), 1);
    EXPECT_TRUE(called("showAD(false)"));

    ASSERT_TRUE(harness.tapNode(probe(card).getBackItem()));
    EXPECT_NE(screen<TOV_HallScene>(), nullptr);
    harness.step();
    // The map appears twice because going back from the card enters it again.
    EXPECT_EQ(harness.scenesLogged(),
              (std::vector<std::string>{"TOV_StartScene", "TOV_HallScene", "TOV_SelectLevelTipLayer", "TOV_HallScene"}));
    // Visiting passes nothing: the saved flags are as they were.
    EXPECT_TRUE(harness.settings().getBoolForKey("LEVEL_1_PASSED_1"));
    EXPECT_FALSE(harness.settings().getBoolForKey("LEVEL_2_PASSED_1"));
    // The default of -1 stands for a key that was never written, so visiting has saved no person.
    EXPECT_EQ(harness.settings().getIntegerForKey("CURRENT_PERSON_INDEX", -1), -1);
}

TEST_F(StoryRoadTest, TheBackKeyOnEveryStoryScreenAsksForTheExitDialog) {
    harness.step(60);
    harness.pressBack();
    ASSERT_TRUE(harness.tapNode(probe(screen<TOV_StartScene>()).getPlayItem()));
    harness.pressBack();
    // Nothing is cleared between the two presses, so 2 means one dialog from the start screen and
    // one from the map.
    EXPECT_EQ(java.count("showExitConfirmDlg"), 2);
}
