#include <filesystem>
#include <string>

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrameFixture.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "support/Fixtures.h"
#include "support/JavaCallRecorder.h"

using engine::AudioEngine;
using engine::Color4B;
using engine::Vec2;

namespace {
class SceneKitTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        engine::FileUtils::getInstance().setWritablePath(resources.writablePath());
        resources.addPng("ui_battery_icon.png", 60, 60, Color4B::WHITE);
        resources.addPng("common/privacy.png", 80, 40, Color4B::WHITE);
        resources.addPng("common/ui_gift.png", 70, 70, Color4B::WHITE);
        stage = JXBaseScene::create();
        scene = runScene();
        scene->addChild(stage);
        step();
    }
    fixtures::TempResourceRoot resources;
    JXBaseScene* stage = nullptr;
    engine::Scene* scene = nullptr;
};

engine::Scene* gHub = nullptr;
}  // namespace

TEST_F(SceneKitTest, ButtonsSitAloneInAMenuAtTheNodesOrigin) {
    engine::Node* holder = engine::Node::create();
    stage->addChild(holder);
    engine::MenuItemImage* privacy = stage->addPrivacyPolicyButton(holder);
    engine::MenuItemImage* battery = stage->addBatteryButton(stage);
    engine::MenuItemImage* gift = stage->addMiniGameButton(stage);
    for (engine::MenuItemImage* item : {privacy, battery, gift}) {
        ASSERT_NE(item, nullptr);
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildrenCount(), 1u);
        EXPECT_EQ(menu->getPosition(), Vec2::ZERO);
        EXPECT_EQ(menu->getAnchorPoint(), Vec2::ZERO);
        EXPECT_EQ(menu->getLocalZOrder(), 0);
    }
    EXPECT_EQ(privacy->getParent()->getParent(), holder);
    EXPECT_EQ(gift->getParent()->getParent(), stage);
    EXPECT_EQ(privacy->getNumberOfRunningActions(), 0u) << "the privacy button does not pulse";
    EXPECT_FLOAT_EQ(privacy->getScale(), 1.0f);
}

TEST_F(SceneKitTest, PulseGrowsFromATenthThenTwitchesEvery2Point4Seconds) {
    engine::MenuItemImage* battery = stage->addBatteryButton(stage);
    EXPECT_FLOAT_EQ(battery->getScale(), 0.1f);
    const struct {
        int frame;
        float scale;
    } marks[] = {{6, 1.2f}, {12, 1.0f}, {18, 0.8f}, {24, 1.0f}, {144, 1.0f}, {150, 1.2f}, {168, 1.0f}};
    int at = 0;
    for (const auto& mark : marks) {
        step(mark.frame - at);
        at = mark.frame;
        EXPECT_NEAR(battery->getScale(), mark.scale, 1e-4) << "frame " << mark.frame;
    }
}

TEST_F(SceneKitTest, TapsReachTheJavaLayerWithoutASound) {
    JavaCallRecorder java;
    engine::MenuItemImage* battery = stage->addBatteryButton(stage);
    engine::MenuItemImage* privacy = stage->addPrivacyPolicyButton(stage);
    battery->setPosition(100, 100);
    privacy->setPosition(400, 700);
    step(30);  // past the pulse's growth
    AudioEngine::getInstance().clearEvents();
    tap(Vec2(100, 100));
    tap(Vec2(400, 700));
    EXPECT_EQ(java.lines(), (std::vector<std::string>{"showVoltcapAlert()", "showPrivacyPolicy()"}));
    EXPECT_EQ(countAudio(AudioEngine::EventKind::PlayEffect), 0);
}

TEST_F(SceneKitTest, GiftButtonSilencesEffectsAndPushesTheHub) {
    AppFrameSeams::get().miniGameHub = [](int games, bool flag) {
        EXPECT_EQ(games, 4);
        EXPECT_FALSE(flag);
        return gHub = engine::Scene::create();
    };
    AudioEngine& audio = AudioEngine::getInstance();
    audio.playBackgroundMusic("game.mp3");
    audio.playEffect("shower.mp3");
    engine::MenuItemImage* gift = stage->addMiniGameButton(stage);
    EXPECT_TRUE(audio.playingEffects().empty()) << "placing the button stops the effects";
    gift->setPosition(200, 200);
    step(30);

    audio.playEffect("penwu.mp3");
    tap(Vec2(200, 200));
    EXPECT_TRUE(audio.playingEffects().empty());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_EQ(director()->getRunningScene(), gHub);
    EXPECT_FALSE(stage->isRunning());

    director()->popScene();
    step();
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_TRUE(stage->isRunning());
    EXPECT_EQ(gift->getParent()->getParent(), stage);
}

TEST_F(SceneKitTest, GiftButtonWithAnEmptyHubSlotAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolderForChildren childFolders;
    AppFrameSeams::get().miniGameHub = nullptr;
    EXPECT_DEATH(stage->showMiniGames(nullptr), "app frame: the mini-game hub slot is empty");
}

TEST_F(SceneKitTest, BackgroundCoversTheWindow) {
    resources.addPng("bg.png", 640, 960, Color4B::WHITE);
    resources.addPng("bg2.png", 320, 480, Color4B::WHITE);
    struct Case {
        float w, h, scale;
    };
    for (const Case& c : {Case{640, 1136, 1136.0f / 960.0f}, Case{720, 960, 1.125f}, Case{640, 960, 1.0f}}) {
        SCOPED_TRACE(c.w);
        director()->setDesignResolutionSize(c.w, c.h);
        JXBgLayer* bg = JXBgLayer::layerWithFile("bg.png");
        ASSERT_NE(bg, nullptr);
        engine::Sprite* picture = bg->getBackgroundSprite();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getParent(), bg);
        EXPECT_FLOAT_EQ(picture->getScale(), c.scale);
        EXPECT_EQ(picture->getPosition(), Vec2(c.w / 2, c.h / 2));
        EXPECT_FLOAT_EQ(JXBgLayer::calculateFillScaleTimes(engine::Size(640, 960)), c.scale);
    }

    JXBgLayer* bg = JXBgLayer::layerWithFile("bg.png");
    const engine::Rect rect = bg->getBackgroundSprite()->getTextureRect();
    bg->setBackground("bg2.png");
    EXPECT_EQ(bg->getBackgroundTexture(), engine::TextureCache::getInstance()->addImage("bg2.png"));
    EXPECT_EQ(bg->getBackgroundSprite()->getTextureRect(), rect) << "the rectangle, position and scale stay";
    EXPECT_FLOAT_EQ(bg->getBackgroundSprite()->getScale(), 1.0f);
}

TEST_F(SceneKitTest, BackgroundWithoutAPictureIsNoLayer) {
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(false);
    EXPECT_EQ(JXBgLayer::layerWithFile("not-shipped.png"), nullptr);
    EXPECT_TRUE(engine::Log::contains("background layer: no picture"));
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(true);
}

namespace {
struct SaveResult {
    int calls = 0;
    std::string path;
    bool saved = false;
};
JXUtilities::ScreenSavedCallback recordInto(SaveResult& result) {
    return [&result](const std::string& path, bool saved) {
        ++result.calls;
        result.path = path;
        result.saved = saved;
    };
}
}  // namespace

TEST_F(SceneKitTest, ScreenshotOfNoNodesIsATransparentWindowSizedPicture) {
    SaveResult result;
    JXUtilities::saveScreenToFile("screen.png", nullptr, recordInto(result));
    EXPECT_EQ(result.calls, 0) << "the picture is written with a later frame";
    step();
    EXPECT_EQ(result.calls, 0) << "written off the frame loop, answered in the next frame";
    step();
    ASSERT_EQ(result.calls, 1);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.path, resources.writablePath() + "screen.png");
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(result.path));
    EXPECT_EQ(image.getWidth(), 640);
    EXPECT_EQ(image.getHeight(), 960);
    bool anyPainted = false;
    for (size_t i = 3; i < image.getData().size(); i += 4) anyPainted |= image.getData()[i] != 0;
    EXPECT_FALSE(anyPainted);
}

TEST_F(SceneKitTest, ScreenshotDrawsTheGivenNodesInOrder) {
    resources.addPng("red.png", 100, 100, Color4B(255, 0, 0, 255));
    resources.addPng("blue.png", 100, 100, Color4B(0, 0, 255, 255));
    engine::Sprite* red = engine::Sprite::create("red.png");
    engine::Sprite* blue = engine::Sprite::create("blue.png");
    red->setPosition(100, 100);
    blue->setPosition(150, 100);  // overlaps the right half of red
    engine::Vector<engine::Node*> nodes{red, blue};
    SaveResult result;
    JXUtilities::saveScreenToFile("screen.png", &nodes, recordInto(result));
    step(2);
    ASSERT_TRUE(result.saved);
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(result.path));
    auto pixel = [&](int x, int yUp) {
        const size_t at = (static_cast<size_t>(960 - 1 - yUp) * 640 + x) * 4;
        return std::vector<uint8_t>(image.getData().begin() + at, image.getData().begin() + at + 4);
    };
    EXPECT_EQ(pixel(70, 100), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(130, 100), (std::vector<uint8_t>{0, 0, 255, 255})) << "the later node on top";
    EXPECT_EQ(pixel(400, 400)[3], 0);
}

TEST_F(SceneKitTest, AFailedScreenshotSaysSoAndLeavesNoOldPicture) {
    const std::string stale = resources.writablePath() + "screen.png";
    fixtures::writePng(stale, 4, 4, Color4B::WHITE);
    director()->setDesignResolutionSize(0.5f, 0.5f);  // no whole point to draw into
    SaveResult result;
    JXUtilities::saveScreenToFile("screen.png", nullptr, recordInto(result));
    EXPECT_FALSE(std::filesystem::exists(stale)) << "the old picture goes at once";
    EXPECT_EQ(result.calls, 0);
    step(2);
    ASSERT_EQ(result.calls, 1);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.path, stale);
}

TEST_F(SceneKitTest, AnUnwritableScreenshotIsReportedAsNotSaved) {
    std::filesystem::create_directories(resources.writablePath() + "screen.png/inside");
    SaveResult result;
    JXUtilities::saveScreenToFile("screen.png", nullptr, recordInto(result));
    step(2);
    ASSERT_EQ(result.calls, 1);
    EXPECT_FALSE(result.saved);

    SaveResult unnamed;
    JXUtilities::saveScreenToFile(nullptr, nullptr, recordInto(unnamed));
    step(2);
    EXPECT_EQ(unnamed.calls, 1);
    EXPECT_FALSE(unnamed.saved);
}
