#include <climits>

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrameFixture.h"
#include "engine/core/Touch.h"
#include "engine/scene/Node.h"

using engine::Platform;
using engine::Size;
using engine::Vec2;

TEST_F(AppFrameTest, FillScaleCoversTheWindow) {
    director()->setDesignResolutionSize(640, 1136);
    EXPECT_FLOAT_EQ(JXUtilities::calculateFillScaleTimes(Size(640, 960)), 1136.0f / 960.0f);
    director()->setDesignResolutionSize(720, 960);
    EXPECT_FLOAT_EQ(JXUtilities::calculateFillScaleTimes(Size(640, 960)), 1.125f);
    director()->setDesignResolutionSize(640, 960);
    EXPECT_FLOAT_EQ(JXUtilities::calculateFillScaleTimes(Size(320, 480)), 2.0f);
}

TEST_F(AppFrameTest, TouchPointInANodesOwnSpace) {
    engine::Node* node = engine::Node::create();
    const Vec2 window(100, 300);
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(1, window, director()->convertToUI(window)));
    EXPECT_EQ(JXUtilities::getPointInParentNode(touch.get(), node), window);
    node->setScale(2);
    EXPECT_EQ(JXUtilities::getPointInParentNode(touch.get(), node), Vec2(50, 150));
    node->setScale(1);
    node->setPosition(40, 60);
    EXPECT_EQ(JXUtilities::getPointInParentNode(touch.get(), node), Vec2(60, 240));
    EXPECT_EQ(JXUtilities::getPointInParentNode(nullptr, node), Vec2());
}

TEST_F(AppFrameTest, DeviceClasses) {
    GameApplication app;
    struct Case {
        Platform platform;
        float frameWidth;
        float designWidth;
        bool highRetina, ipad, shouldHighRetina;
    };
    const Case cases[] = {
        {Platform::Android, 1536, 720, false, false, false}, {Platform::iPhone, 320, 640, false, false, true},
        {Platform::iPhone, 640, 320, true, false, false},    {Platform::iPad, 768, 720, true, true, true},
        {Platform::Linux, 640, 640, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.platform) << " " << c.frameWidth << " " << c.designWidth);
        engine::Application::setTargetPlatform(c.platform);
        director()->setFrameSize(c.frameWidth, 960);
        director()->setDesignResolutionSize(c.designWidth, 960);
        EXPECT_EQ(JXUtilities::isShowHighRetinaImages(), c.highRetina);
        EXPECT_EQ(JXUtilities::isIpadShow(), c.ipad);
        EXPECT_EQ(JXUtilities::shouldShowHighRetinaImages(), c.shouldHighRetina);
    }
}

TEST_F(AppFrameTest, IntegerTextCoversTheWholeRange) {
    struct Case {
        int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"}, {-5, "-5"}, {7, "7"}, {1000, "1000"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(JXUtilities::convertIntToString(c.value), c.text);
}

TEST_F(AppFrameTest, RendererAndLanguageQueries) {
    GameApplication app;
    engine::Application::setCurrentLanguage(engine::LanguageType::German);
    EXPECT_FALSE(JXUtilities::isGlVersionCorrect()) << "no PVRTC here";
    EXPECT_EQ(JXUtilities::getCurrentLanguage(), 0);
    engine::Application::setCurrentLanguage(engine::LanguageType::English);
}
