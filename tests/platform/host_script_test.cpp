/*
 * Tests the host's small script language in two halves. The parse tests turn text into HostCommand
 * values or into an error with its line number. The HostScriptRun tests feed parsed commands to a
 * HostScriptRunner working on a started Harness, then compare what an InputRecorder in the scene
 * received, how many frames ran and which pictures were written. Frames are the measure
 * throughout: waits, touches, keys and tilts use them up, while shots, background time and video
 * reports do not.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/HandOver.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "platform/InputRecorder.h"
#include "platform/linux/HostScript.h"
#include "support/Harness.h"

using engine::HostCommand;
using engine::parseHostScript;
using engine::Vec2;

TEST(HostScriptParse, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    const auto script = parseHostScript(
        "# a whole-line comment\n"
        "\n"
        "wait 12\n"
        "  tap 10.5 -20   # trailing comment\n"
        "drag 1 2 300 400 8\n"
        "back\n"
        "tilt 0.5 -0.25 -1\n"
        "background 46\n"
        "video-completed\n"
        "shot first_screen-1.2\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 8u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, HostCommand::Kind::Wait);
    EXPECT_EQ(c[0].frames, 12);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, HostCommand::Kind::Tap);
    // Indentation and the trailing comment are dropped, and a negative coordinate is accepted, so
    // a script may touch outside the design area.
    EXPECT_EQ(c[1].from, Vec2(10.5f, -20));
    EXPECT_EQ(c[2].kind, HostCommand::Kind::Drag);
    EXPECT_EQ(c[2].from, Vec2(1, 2));
    EXPECT_EQ(c[2].to, Vec2(300, 400));
    EXPECT_EQ(c[2].frames, 8);
    EXPECT_EQ(c[3].kind, HostCommand::Kind::Back);
    EXPECT_EQ(c[4].kind, HostCommand::Kind::Tilt);
    EXPECT_DOUBLE_EQ(c[4].x, 0.5);
    EXPECT_DOUBLE_EQ(c[4].y, -0.25);
    EXPECT_DOUBLE_EQ(c[4].z, -1);
    EXPECT_EQ(c[5].kind, HostCommand::Kind::Background);
    EXPECT_DOUBLE_EQ(c[5].seconds, 46);
    EXPECT_EQ(c[6].kind, HostCommand::Kind::VideoCompleted);
    EXPECT_EQ(c[7].kind, HostCommand::Kind::Shot);
    EXPECT_EQ(c[7].name, "first_screen-1.2");
    EXPECT_EQ(c[7].line, 10);
}

// A script with nothing to do is no error: comments, blank lines and lines of spaces just give no
// commands.
TEST(HostScriptParse, EmptyTextIsAnEmptyScript) {
    EXPECT_TRUE(parseHostScript("").ok());
    EXPECT_TRUE(parseHostScript("# nothing\n\n   \n").commands.empty());
}

TEST(HostScriptParse, ABadLineIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* why;  // part of the message
    };
    // Several rows sit right at a limit. 2147483647 is the largest signed 32-bit frame count and
    // 2147483648 is one too many; the 20-digit count does not fit 64 bits either, yet must give
    // the same message. 1e999 overflows a double, and "nan" is refused although C's own number
    // parsing accepts it.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"Wait 3", "unknown command 'Wait'"},
        {"wait", "expected 'wait N'"},
        {"wait 2 3", "expected 'wait N'"},
        {"wait -1", "whole number"},
        {"wait 1.5", "whole number"},
        {"wait 99999999999", "wait needs at most 2147483647 frames"},
        {"tap 10", "expected 'tap X Y'"},
        {"tap 10 y", "'y' is not a number"},
        {"tap nan 1", "'nan' is not a number"},
        {"tap 1e999 1", "is not a number"},
        {"drag 1 2 3 4", "expected 'drag X1 Y1 X2 Y2 N'"},
        {"drag 1 2 3 4 0", "at least 1"},
        {"drag 1 2 3 4 2.5", "at least 1"},
        {"drag 1 2 3 4 2147483648", "drag needs at most 2147483647 frames"},
        {"drag 1 2 3 4 99999999999999999999", "drag needs at most 2147483647 frames"},
        {"back now", "expected 'back'"},
        {"tilt 1 2", "expected 'tilt X Y Z'"},
        {"background -3", "0 or more"},
        {"background soon", "is not a number"},
        {"background 1e300", "at most 1000000000 seconds"},
        {"background 1000000000.5", "at most 1000000000 seconds"},
        {"video-completed 1", "expected 'video-completed'"},
        {"shot", "expected 'shot NAME'"},
        {"shot ../escape", "not a screenshot name"},
        {"shot .hidden", "not a screenshot name"},
        {"shot a b", "expected 'shot NAME'"},
    };
    for (const Case& c : cases) {
        // Puts the bad line fourth, behind a command, a comment and a blank line, so a count that
        // left out skipped lines would report 2.
        const auto script = parseHostScript(std::string("wait 1\n# comment\n\n") + c.line + "\nwait 2\n");
        EXPECT_FALSE(script.ok()) << c.line;
        EXPECT_EQ(script.errorLine, 4) << c.line;
        EXPECT_NE(script.error.find(c.why), std::string::npos) << c.line << " -> " << script.error;
        // The good "wait 1" before the error is dropped too, so a script with a mistake cannot be
        // half run.
        EXPECT_TRUE(script.commands.empty()) << c.line;
    }
}

TEST(HostScriptParse, TheFirstBadLineWins) {
    const auto script = parseHostScript("wait 1\ntap x 1\nfly\n");
    EXPECT_EQ(script.errorLine, 2);
}

// Starts a harness with a recorder in its running scene for each test. The scene holds the
// recorder, so the pointer is good only as long as the harness is up.
class HostScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        recorder = InputRecorder::create();
        harness.runningScene()->addChild(recorder);
        // The recorder's listeners are live from the next frame on.
        harness.step();
    }
    // Parses and runs a script with a new runner, so framesRun() and reachedCap() describe the
    // latest call only. It uses EXPECT because the ASSERT macros return without a value and so
    // cannot be used in a function that returns bool.
    bool play(const std::string& text, uint64_t cap = engine::HostScriptRunner::kNoCap) {
        const auto script = parseHostScript(text);
        EXPECT_TRUE(script.ok()) << script.error;
        runner = std::make_unique<engine::HostScriptRunner>(harness.host(), harness.writableDir() + "shots", cap);
        return runner->run(script.commands);
    }

    Harness harness;
    InputRecorder* recorder = nullptr;
    // Declared after the harness so that it is destroyed first; it was given the harness's host.
    std::unique_ptr<engine::HostScriptRunner> runner;
};

TEST_F(HostScriptRun, DragMovesInEvenStepsAFrameEachAndLiftsOnTheEndPoint) {
    const uint64_t before = harness.director()->getTotalFrames();
    ASSERT_TRUE(play("drag 100 200 200 600 4\n"));
    // One frame for the touch down, four for the moves and one for the lift. Each move covers a
    // quarter of the way, (100, 400) / 4 = (25, 100), so the last one already reaches the end
    // point and the lift repeats it.
    EXPECT_EQ(runner->framesRun(), 6u);
    const std::vector<std::pair<char, Vec2>> expected = {
        {'b', Vec2(100, 200)}, {'m', Vec2(125, 300)}, {'m', Vec2(150, 400)},
        {'m', Vec2(175, 500)}, {'m', Vec2(200, 600)}, {'e', Vec2(200, 600)},
    };
    ASSERT_EQ(recorder->touches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder->touches[i].phase, expected[i].first) << i;
        EXPECT_NEAR(recorder->touches[i].location.x, expected[i].second.x, 1e-3) << i;
        EXPECT_NEAR(recorder->touches[i].location.y, expected[i].second.y, 1e-3) << i;
        EXPECT_EQ(recorder->touches[i].frame, before + i + 1) << "one phase a frame";
    }
}

TEST_F(HostScriptRun, PointsAreDesignPointsFromTheLowerLeftThroughTheShowAllMapping) {
    // A design area of half the frame's width: scale 2 across, letterboxed top and bottom.
    harness.director()->setDesignResolutionSize(320, 320);
    ASSERT_TRUE(play("tap 10 300\n"));
    ASSERT_EQ(recorder->touches.size(), 2u);
    EXPECT_NEAR(recorder->touches[0].location.x, 10, 1e-3);
    EXPECT_NEAR(recorder->touches[0].location.y, 300, 1e-3);
    // The view is 640x960, so the scale is the smaller of 640/320 and 960/320, which is 2. The
    // picture is then 640 high and leaves bars of (960 - 640) / 2 = 160. View pixels count down
    // from the top: x = 10 x 2 = 20, y = 960 - (600 + 160) = 200.
    const Vec2 view = harness.host().toViewPixels(Vec2(10, 300));
    EXPECT_NEAR(view.x, 20, 1e-3);
    EXPECT_NEAR(view.y, 960 - (300 * 2 + 160), 1e-3);
}

TEST_F(HostScriptRun, BackAndTiltReachTheListenersInOneFrameEach) {
    ASSERT_TRUE(play("back\ntilt 0.5 -0.25 -1\n"));
    EXPECT_EQ(runner->framesRun(), 2u);
    EXPECT_EQ(recorder->keys, std::vector<int>{engine::kKeyCodeBack});
    ASSERT_EQ(recorder->readings.size(), 1u);
    EXPECT_DOUBLE_EQ(recorder->readings[0].x, 0.5);
    EXPECT_DOUBLE_EQ(recorder->readings[0].y, -0.25);
    EXPECT_DOUBLE_EQ(recorder->readings[0].z, -1);
}

TEST_F(HostScriptRun, TheFrameCapStopsInTheMiddleOfACommand) {
    // The wait takes frames 1 and 2, so the cap of 4 falls inside the drag. Reaching the cap is a
    // normal end: run() still returns true, but the rest of the drag and the shot are left out.
    ASSERT_TRUE(play("wait 2\ndrag 0 0 100 100 10\nshot never\n", 4));
    EXPECT_EQ(runner->framesRun(), 4u);
    EXPECT_TRUE(runner->reachedCap());
    // Down in frame 3, one move in frame 4, then nothing.
    ASSERT_EQ(recorder->touches.size(), 2u);
    EXPECT_EQ(recorder->touches[1].phase, 'm');
    EXPECT_FALSE(std::filesystem::exists(harness.writableDir() + "shots/never.png"));
}

TEST_F(HostScriptRun, StopsWhenTheGameAsksToEnd) {
    // The end is asked for before the run starts, so the runner has to look for it before its
    // first frame. Stopping this way also counts as success.
    harness.director()->end();
    ASSERT_TRUE(play("wait 5\ntap 1 1\n"));
    EXPECT_EQ(runner->framesRun(), 0u);
}

TEST_F(HostScriptRun, ShotWritesAPictureOfTheFrameSizeWithoutAFrame) {
    // The shot is taken without running a frame first, so it shows the stage as it stands, at the
    // frame size and not the design size.
    ASSERT_TRUE(play("shot start\n"));
    EXPECT_EQ(runner->framesRun(), 0u);
    engine::Image picture;
    ASSERT_TRUE(picture.initWithFile(harness.writableDir() + "shots/start.png"));
    EXPECT_EQ(picture.getWidth(), 640);
    EXPECT_EQ(picture.getHeight(), 960);
}

TEST_F(HostScriptRun, ShotFramesArePicturedRightAfterThoseFramesEvenAtTheCap) {
    const auto script = parseHostScript("wait 5\n");
    runner = std::make_unique<engine::HostScriptRunner>(harness.host(), harness.writableDir() + "shots", 3);
    // These numbers count the runner's own frames. SetUp() has already run one, so with the
    // director's total there could be no frame-1 picture.
    runner->setShotFrames({1, 3, 4});
    ASSERT_TRUE(runner->run(script.commands));
    namespace fs = std::filesystem;
    EXPECT_TRUE(fs::exists(harness.writableDir() + "shots/frame-1.png"));
    EXPECT_TRUE(fs::exists(harness.writableDir() + "shots/frame-3.png")) << "the capped last frame is pictured";
    EXPECT_FALSE(fs::exists(harness.writableDir() + "shots/frame-4.png")) << "frame 4 never ran";
}

TEST_F(HostScriptRun, AShotThatCannotBeWrittenFailsTheRun) {
    // A file where the shots folder should be.
    harness.writeFile("x", "");
    // The shots folder would have to be made at a path that is already a plain file, which fails
    // on any file system and needs no change of permissions.
    runner = std::make_unique<engine::HostScriptRunner>(harness.host(), harness.resourceRoot() + "x");
    const auto script = parseHostScript("shot a\nwait 3\n");
    EXPECT_FALSE(runner->run(script.commands));
    EXPECT_TRUE(runner->failed());
    // The shot is the first command, so none of the three waiting frames after it may run.
    EXPECT_EQ(runner->framesRun(), 0u) << "the run stops at the failure";
}

// A picture that cannot be written stops the run the same way, asked for by the frame list or by
// the script, and names the file.
TEST_F(HostScriptRun, EveryShotThatCannotBeWrittenStopsTheRun) {
    harness.writeFile("x", "");
    const std::string shots = harness.resourceRoot() + "x";
    runner = std::make_unique<engine::HostScriptRunner>(harness.host(), shots);
    runner->setShotFrames({2});
    // Frame 2 falls inside "wait 5", so the failure must break off a command halfway and not only
    // stop before the next one.
    EXPECT_FALSE(runner->run(parseHostScript("wait 5\nwait 3\n").commands));
    EXPECT_TRUE(runner->failed());
    EXPECT_EQ(runner->framesRun(), 2u) << "the run stops at the failed frame";
    EXPECT_EQ(runner->failedShot(), shots + "/frame-2.png");

    // A new runner starts with no failure, no frame list and a frame count of 0. This time the
    // failing shot comes from the script, after a single frame.
    runner = std::make_unique<engine::HostScriptRunner>(harness.host(), shots);
    EXPECT_FALSE(runner->run(parseHostScript("wait 1\nshot a\nwait 3\n").commands));
    EXPECT_EQ(runner->framesRun(), 1u);
    EXPECT_EQ(runner->failedShot(), shots + "/a.png");
}

TEST_F(HostScriptRun, TheLongestBackgroundIsHeldByTheClock) {
    const double before = engine::Clock::now();
    ASSERT_TRUE(play("background 1000000000\n"));
    // One second of slack is enough at this size, as a double near a billion still resolves far
    // smaller steps.
    EXPECT_NEAR(engine::Clock::now() - before, engine::HostCommand::kMaxBackgroundSeconds, 1.0);
    // Checks the whole-second clock as well: a count that wrapped around would come out below the
    // start.
    EXPECT_GT(engine::Clock::time(), static_cast<std::int64_t>(before));
}

TEST_F(HostScriptRun, BackgroundLetsTheClockRunAndComesBack) {
    // Music has to be playing first, or going to the background would have nothing to pause and
    // coming back nothing to resume.
    engine::AudioEngine::getInstance().playBackgroundMusic("game.mp3");
    const double before = engine::Clock::now();
    ASSERT_TRUE(play("background 46\n"));
    EXPECT_EQ(runner->framesRun(), 0u);
    EXPECT_NEAR(engine::Clock::now() - before, 46, 1e-6);
    EXPECT_FALSE(harness.host().isInBackground());
    std::vector<engine::AudioEngine::EventKind> kinds;
    for (const auto& e : harness.audio().events()) kinds.push_back(e.kind);
    // The order matters as much as the kinds: one pause on the way out, one resume on the way
    // back, and no second start of the music.
    const std::vector<engine::AudioEngine::EventKind> expected = {engine::AudioEngine::EventKind::PlayMusic,
                                                                  engine::AudioEngine::EventKind::PauseMusic,
                                                                  engine::AudioEngine::EventKind::ResumeMusic};
    EXPECT_EQ(kinds, expected);
}

TEST_F(HostScriptRun, VideoCompletedCallsTheHookFromAnotherThread) {
    std::thread::id caller;
    std::atomic<int> calls{0};
    // The hook writes caller before it raises the atomic counter, so once the test has read calls
    // as 1 it can read caller without a lock.
    engine::Host::setVideoCompletedHook([&] {
        caller = std::this_thread::get_id();
        ++calls;
        // Only queued here. The counter still reads 1 after the first script, which runs no frame,
        // and becomes 2 in the frame of "wait 1".
        engine::HandOver::instance().post([&] { ++calls; });
    });
    ASSERT_TRUE(play("video-completed\n"));
    EXPECT_EQ(calls, 1);
    EXPECT_NE(caller, std::this_thread::get_id());
    ASSERT_TRUE(play("wait 1\n"));
    EXPECT_EQ(calls, 2) << "what the hook handed over runs in the next frame";
}

TEST_F(HostScriptRun, VideoCompletedWithoutAHookIsLogged) {
    // The hook is static and outlives a test, so it is cleared here and does not depend on which
    // test ran before. A missing hook leaves a log line and does not fail the run.
    engine::Host::setVideoCompletedHook(nullptr);
    ASSERT_TRUE(play("video-completed\n"));
    EXPECT_TRUE(harness.logged("video-completed with no hook"));
}
