/*
 * Checks the global Application instance and the values this build reports for GL attributes,
 * platform, language and renderer features. The instance is there just as long as the TestApp
 * object lives, while the language and the GL attributes are set through static calls and do not
 * belong to one object.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/GLView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct TestApp : Application {
    int launched = 0;
    bool applicationDidFinishLaunching() override { return ++launched > 0; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
}  // namespace

TEST(Application, OneInstanceWithTheDeviceAnswersOfThisBuild) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner block ends this object's life before the last check, which expects the
        // instance to be null again.
        TestApp app;
        ASSERT_EQ(Application::getInstance(), &app);
        EXPECT_TRUE(Application::getInstance()->applicationDidFinishLaunching());

        // Starts from values that differ from the expected ones, so the checks below pass only if
        // initGLContextAttrs replaces them.
        GLView::setGLContextAttrs(GLContextAttrs{1, 1, 1, 1, 0, 0});
        app.initGLContextAttrs();
        const GLContextAttrs attrs = GLView::getGLContextAttrs();
        EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
        EXPECT_EQ(attrs.depthBits, 24);
        EXPECT_EQ(attrs.stencilBits, 8);

        EXPECT_EQ(static_cast<int>(app.getTargetPlatform()), 3);
        EXPECT_EQ(app.getTargetPlatform(), Platform::Android);
        EXPECT_EQ(app.getCurrentLanguageCode(), "en");
        Application::setCurrentLanguage(LanguageType::Japanese);
        EXPECT_EQ(static_cast<int>(app.getCurrentLanguage()), 9);
        EXPECT_EQ(app.getCurrentLanguageCode(), "ja");
        // Put back because the static setting would otherwise reach tests that run later.
        Application::setCurrentLanguage(LanguageType::English);

        EXPECT_FALSE(app.isEnded());
        app.end();
        EXPECT_TRUE(app.isEnded());
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, ViewAndRendererCapabilities) {
    GLView* view = GLView::createWithFrameSize("HelloWorld", Size(720, 1280));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "HelloWorld");
    EXPECT_EQ(view->getFrameSize(), Size(720, 1280));
    EXPECT_TRUE(view->isOpenGLReady());
    // Comes after the last use of the view, since draining releases what the pool holds.
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(Configuration::getInstance().supportsNPOT());
    EXPECT_FALSE(Configuration::getInstance().supportsPVRTC());
}
