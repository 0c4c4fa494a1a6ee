// The configuration and list copies shipped with the stand-in resources: with an empty settings
// store the getters answer from them, as on a first launch without network.
#include "AppFrame/AppConfig.h"
#include "AppFrame/AppConfigAux.h"
#include "AppFrame/ConfigDocuments.h"
#include "AppFrameFixture.h"
#include "support/AppConfigAuxProbe.h"

#include <fstream>
#include <sstream>

namespace {
constexpr const char* kStandIn = GAME_SOURCE_DIR "/resources/standin/";

std::string readShipped(const std::string& name) {
    std::ifstream in(kStandIn + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedConfigTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        AppConfigAuxProbe::reset();
        engine::FileUtils::getInstance().setResourceRoot(kStandIn);
    }
    void TearDown() override {
        AppConfigAuxProbe::reset();
        AppFrameTest::TearDown();
    }
};
}  // namespace

TEST_F(ShippedConfigTest, BothShippedDocumentsParseAndFeedTheGettersWhenNothingIsCached) {
    AppConfigData record;
    ASSERT_TRUE(appconfig::parseAppConfig(readShipped("Configs/JSON/appconfig.json"), record));
    std::vector<CustomCBData> list;
    ASSERT_TRUE(appconfig::parseCustomCBConfig(readShipped("Configs/JSON/ccbconfig.json"), list));
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(appconfig::isSafeVersionText(record.ccbVersion));

    AppConfig* config = AppConfig::getInstance();
    EXPECT_TRUE(config->getIsMoreGame());  // the shipped value, not the default
    EXPECT_EQ(config->getHBannerShowTime(), record.HBannerShowTime);
    EXPECT_EQ(AppConfigAux::getInstance()->getLocalCustomCBDatas().size(), list.size());
    // Its picture is shipped too, so the entry is offered without any download.
    const CustomCBData shown = config->getCustomCBData();
    EXPECT_EQ(shown.id, list.front().id);
    EXPECT_EQ(shown.getLocalImagePath(), std::string(kStandIn) + "Configs/Images/bakery.png");
}
