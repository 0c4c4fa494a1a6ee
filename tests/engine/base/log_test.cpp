/*
 * Checks which log lines reach standard error under each pair of settings, while the captured list
 * stays the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"

using engine::Log;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }
    // The settings are static and outlast a test, so they are put back for the tests that follow.
    void TearDown() override {
        Log::setShowDebug(false);
        Log::setEcho(true);
        Log::clear();
    }
};

}  // namespace

// Debug lines are always captured, and reach standard error only when asked for.
TEST_F(LogTest, DebugLinesAreEchoedOnlyWhenShown) {
    struct Case {
        bool echo;
        bool showDebug;
        bool normalEchoed;
        bool debugEchoed;
    };
    // The third case shows that switching echo off wins over showing debug lines.
    const Case cases[] = {
        {true, false, true, false},
        {true, true, true, true},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        Log::clear();
        Log::setEcho(c.echo);
        Log::setShowDebug(c.showDebug);
        ::testing::internal::CaptureStderr();
        engine::log("plain %d", 1);
        // The trailing newline is not part of the captured line, which is compared as "detail 2".
        engine::logDebug("detail %d\n", 2);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("plain 1") != std::string::npos, c.normalEchoed) << c.echo << c.showDebug;
        EXPECT_EQ(err.find("detail 2") != std::string::npos, c.debugEchoed) << c.echo << c.showDebug;
        EXPECT_EQ(Log::lines(), (std::vector<std::string>{"plain 1", "detail 2"}));
    }
}
