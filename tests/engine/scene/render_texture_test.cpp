/*
 * Draws nodes into a RenderTexture, saves the result as PNG files and reads them back to compare
 * single pixels. The fixture supplies small red and blue pictures from a temporary resource
 * folder, and saves are asked for between frames. step() then drives them on: the answer arrives
 * through a callback in a later frame, so a test has to step before it looks at the result. Failed
 * writes, answer order, object lifetime and a director reset are covered as well.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {
constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kClear(0, 0, 0, 0);

// Collects what a save reports. The callback captures this object by address, so it has to stay in
// place until the answer has come or been dropped; the call count tells no answer, one answer and
// a repeated one apart.
struct Saved {
    int calls = 0;
    std::string path;
    bool written = false;
    RenderTexture::SaveCallback callback() {
        return [this](const std::string& p, bool ok) {
            ++calls;
            path = p;
            written = ok;
        };
    }
};

// F_OK asks whether the name exists, without regard to read or write permission.
bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Row 0 is the top of the picture, and the four bytes are red, green, blue and alpha.
Color4B pixelOf(const Image& image, int x, int y) {
    const uint8_t* p = image.pixelAt(x, y);
    return Color4B(p[0], p[1], p[2], p[3]);
}
}  // namespace

class RenderTextureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root.addPng("red.png", 2, 2, kRed);
        root.addPng("blue.png", 2, 2, kBlue);
    }
    fixtures::TempResourceRoot root;
};

TEST_F(RenderTextureTest, SavesAPngWithAlphaAtTheNextDrawAndCallsBackWithItsFullPath) {
    // Nodes are drawn under their own transform, whatever their parents do.
    Node* farAway = Node::create();
    farAway->setPosition(Vec2(500, 500));
    Sprite* red = Sprite::create("red.png");
    red->setAnchorPoint(Vec2::ZERO);
    // If the parent's (500, 500) were applied, the red sprite would miss the 6 by 4 texture
    // altogether.
    farAway->addChild(red);
    Sprite* blue = Sprite::create("blue.png");
    blue->setAnchorPoint(Vec2::ZERO);
    blue->setPosition(Vec2(2, 0));
    Sprite* child = Sprite::create("red.png");
    child->setAnchorPoint(Vec2::ZERO);
    // Added to the blue sprite's own position this gives (2, 2), so the child fills columns 2 and
    // 3 of the two upper rows.
    child->setPosition(Vec2(0, 2));  // above the blue one, in its space
    blue->addChild(child);

    RenderTexture* rt = RenderTexture::create(6, 4);
    ASSERT_NE(rt, nullptr);
    rt->begin();
    rt->visit(red);
    rt->visit(blue);
    rt->end();
    Saved saved;
    rt->saveToFile("shot.png", saved.callback());
    EXPECT_EQ(saved.calls, 0) << "never inside the call";
    step();
    EXPECT_EQ(saved.calls, 0) << "written off the frame loop, answered in a later frame";
    step();
    ASSERT_EQ(saved.calls, 1);
    EXPECT_TRUE(saved.written);
    EXPECT_EQ(saved.path, FileUtils::getInstance().getWritablePath() + "shot.png");

    Image back;
    ASSERT_TRUE(back.initWithFile(saved.path));
    ASSERT_EQ(back.getWidth(), 6);
    ASSERT_EQ(back.getHeight(), 4);
    const Color4B _ = kClear, R = kRed, B = kBlue;
    // Points count upwards from the lower-left, while the array lists rows from the top, so what
    // was drawn at y 0 is expected in the last two rows.
    const Color4B expected[4][6] = {
        {_, _, R, R, _, _},  // top row: the child above the blue sprite
        {_, _, R, R, _, _},
        {R, R, B, B, _, _},
        {R, R, B, B, _, _},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(pixelOf(back, x, y), expected[y][x]) << "x " << x << " y " << y;
    step();
    EXPECT_EQ(saved.calls, 1) << "one save, one call";
}

TEST_F(RenderTextureTest, ItsPixelsFollowTheContentScaleFactor) {
    // Half a pixel per point: 8 by 4 points become 4 by 2 pixels. The red sprite's 4 by 4 points
    // shrink to 2 by 2 pixels, so pixel (1, 1) is its last one and (2, 1) is already outside.
    director()->setContentScaleFactor(0.5f);
    RenderTexture* rt = RenderTexture::create(8, 4);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getPixelsWide(), 4);
    EXPECT_EQ(rt->getPixelsHigh(), 2);
    EXPECT_EQ(rt->getContentSize(), Size(8, 4));
    Sprite* red = Sprite::create("red.png");  // 2x2 pixels, 4x4 points
    red->setAnchorPoint(Vec2::ZERO);
    rt->begin();
    rt->visit(red);
    rt->end();
    const Image image = rt->newImage();
    EXPECT_EQ(pixelOf(image, 1, 1), kRed);
    EXPECT_EQ(pixelOf(image, 2, 1), kClear);

    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(RenderTextureTest, NothingVisitedGivesATransparentPictureAndStillCallsBack) {
    RenderTexture* rt = RenderTexture::create(3, 3);
    rt->begin();
    // A null node is accepted and draws nothing, leaving the texture clear.
    rt->visit(nullptr);
    rt->end();
    Saved saved;
    rt->saveToFile("empty.png", saved.callback());
    step(2);
    ASSERT_EQ(saved.calls, 1);
    ASSERT_TRUE(saved.written);
    Image back;
    ASSERT_TRUE(back.initWithFile(saved.path));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(pixelOf(back, x, y), kClear);
}

TEST_F(RenderTextureTest, AnUnwritableFolderIsReportedAsAFailure) {
    // A path that runs through a regular file cannot be opened whatever the user's permissions, so
    // the failure does not depend on who runs the test.
    const std::string blocker = root.addFile("not-a-folder", "a file where the folder should be");
    RenderTexture* rt = RenderTexture::create(2, 2);
    Saved saved;
    rt->saveToFile(blocker + "/shot.png", saved.callback());
    step(2);
    ASSERT_EQ(saved.calls, 1);
    EXPECT_FALSE(saved.written);
    // A failure still reports the path that was tried, here exactly as it was passed in.
    EXPECT_EQ(saved.path, blocker + "/shot.png");
}

TEST_F(RenderTextureTest, AFailedWriteLeavesNoOldPictureUnderTheName) {
    RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);  // kept across frames, as callers do
    Saved first;
    rt->saveToFile("screen.png", first.callback());
    step(2);
    ASSERT_TRUE(first.written);
    ASSERT_TRUE(exists(first.path));

    // A PNG's signature and header chunk alone take 33 bytes, so a limit of 16 cuts the write
    // short for any picture.
    constexpr rlim_t kTooSmallForAnyPng = 16;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error that the save can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The soft limit alone is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = kTooSmallForAnyPng;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Saved second;
    rt->saveToFile("screen.png", second.callback());
    // Both frames run under the limit, because the writing happens during them and not in
    // saveToFile.
    step(2);
    // Limit and signal handler are process-wide, so they are put back before the assertions below,
    // which may leave the test early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(second.calls, 1);
    EXPECT_FALSE(second.written);
    EXPECT_FALSE(exists(second.path)) << "the old picture would pass for the new one";
}

TEST_F(RenderTextureTest, SavesWaitForTheNextFrameAndSurviveTheirCallersLettingGo) {
    Saved saved;
    {
        RenderTexture* rt = RenderTexture::create(2, 2);
        rt->saveToFile("later.png", saved.callback());
    }
    // The texture was held by the autorelease pool, so draining it here means the pending save
    // must keep what it needs by itself.
    AutoreleasePool::instance().drain();  // nobody else holds the render texture now
    step(2);
    EXPECT_EQ(saved.calls, 1);
    EXPECT_TRUE(saved.written);
}

// Saves are answered in the order they were asked, failures included, each exactly once; the
// pixels are those of the moment of the save, not of later drawing.
TEST_F(RenderTextureTest, SavesAreAnsweredInOrderWithThePixelsOfTheirOwnFrame) {
    const std::string blocker = root.addFile("blocker", "a file where a folder should be");
    RefPtr<RenderTexture> rt = RenderTexture::create(2, 2);
    std::vector<std::string> answers;
    auto record = [&](const std::string& label) {
        // The label is copied into the callback because the parameter is gone once record returns;
        // answers is taken by reference and outlives the steps below.
        return [&answers, label](const std::string&, bool written) { answers.push_back(label + (written ? "+" : "-")); };
    };
    rt->beginWithClear(kRed);
    rt->end();
    rt->saveToFile("first.png", record("first"));
    rt->saveToFile(blocker + "/x.png", record("unwritable"));
    rt->saveToFile("", record("unnamed"));
    // This frame takes the red pixels. Clearing to blue afterwards must not show up in first.png.
    step();
    rt->beginWithClear(kBlue);  // drawn again while the first pictures may still be encoding
    rt->end();
    rt->saveToFile("second.png", record("second"));
    EXPECT_TRUE(answers.empty());
    step(3);
    // The two failures need no encoding, yet they may not overtake the first save; a plus marks a
    // written file and a minus a failed one.
    EXPECT_EQ(answers, (std::vector<std::string>{"first+", "unwritable-", "unnamed-", "second+"}));
    Image first, second;
    ASSERT_TRUE(first.initWithFile(FileUtils::getInstance().getWritablePath() + "first.png"));
    ASSERT_TRUE(second.initWithFile(FileUtils::getInstance().getWritablePath() + "second.png"));
    EXPECT_EQ(pixelOf(first, 1, 1), kRed);
    EXPECT_EQ(pixelOf(second, 1, 1), kBlue);
}

// A reset (the end of a test, of a run) waits for the writes in progress and drops their answers:
// none reaches whatever runs next.
TEST_F(RenderTextureTest, AResetFinishesTheWritesAndDropsTheirAnswers) {
    RefPtr<RenderTexture> rt = RenderTexture::create(64, 64);
    Saved saved;
    rt->saveToFile("late.png", saved.callback());
    // One frame gets the save under way without reaching its answer, so the reset meets it in
    // between.
    step();
    director()->reset();
    // The file is looked for right after the reset, with no further frame, which shows that the
    // reset itself waited for the write.
    EXPECT_TRUE(exists(FileUtils::getInstance().getWritablePath() + "late.png"));
    step(3);
    EXPECT_EQ(saved.calls, 0);
}
