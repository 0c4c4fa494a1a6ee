/*
 * Checks how the host's command line becomes a HostOptions, and how bad arguments are refused.
 * Each test passes a plain list of arguments, without a program name, to parseHostCommandLine(),
 * which returns success and fills either the options or an error text. The three tests cover the
 * defaults, one command line with the options together, and a table of refusals.
 */
#include <gtest/gtest.h>

#include "platform/linux/HostCommandLine.h"

using engine::HostOptions;
using engine::parseHostCommandLine;

TEST(HostCommandLine, DefaultsWhenNothingIsGiven) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostCommandLine({}, &o, &error));
    EXPECT_EQ(o.frameSize, engine::Size(640, 960));
    EXPECT_TRUE(o.resources.empty());
    EXPECT_TRUE(o.writable.empty());
    EXPECT_TRUE(o.script.empty());
    EXPECT_EQ(o.shots, "out");
    EXPECT_FALSE(o.capped);
    EXPECT_FALSE(o.seeded);
    EXPECT_TRUE(o.configHost.empty());
    EXPECT_FALSE(o.verbose);
}

TEST(HostCommandLine, ReadsEveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostCommandLine(
        {"--size", "1536x2048", "--resources", "res dir", "--writable", "/w", "--frames", "0", "--script", "s.txt",
         "--shots", "pics", "--shot", "30,120", "--seed", "4294967295", "--config-host", "127.0.0.1:8080", "--verbose"},
        &o, &error))
        << error;
    EXPECT_EQ(o.frameSize, engine::Size(1536, 2048));
    // The space survives because each list entry is taken whole and not split again.
    EXPECT_EQ(o.resources, "res dir");
    EXPECT_EQ(o.writable, "/w");
    // The capped flag tells "--frames 0" from no --frames at all; a frame count of 0 alone could
    // not.
    EXPECT_TRUE(o.capped);
    EXPECT_EQ(o.frames, 0u);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.shots, "pics");
    EXPECT_EQ(o.shotFrames, (std::vector<uint64_t>{30, 120}));
    EXPECT_TRUE(o.seeded);
    // The largest unsigned 32-bit value; the refusal table tries the next one, 4294967296.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.configHost, "127.0.0.1:8080");
    EXPECT_TRUE(o.verbose);
}

TEST(HostCommandLine, RefusesBadOptionsWithAReason) {
    // Pairs the arguments with a piece of the expected message. An empty value counts as a missing
    // one, shot frames start at 1, and 99999x960 is well formed but too wide.
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{"--size"}, "needs a value"},
        {{"--size", "640"}, "WxH"},
        {{"--size", "640x"}, "WxH"},
        {{"--size", "0x960"}, "WxH"},
        {{"--size", "-640x960"}, "WxH"},
        {{"--size", "640x960x2"}, "WxH"},
        {{"--size", "99999x960"}, "WxH"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-1"}, "whole number"},
        {{"--frames", "3.5"}, "whole number"},
        {{"--script", ""}, "needs a value"},
        {{"--resources"}, "needs a value"},
        {{"--shot", "0"}, "frame numbers"},
        {{"--shot", "3,"}, "frame numbers"},
        {{"--shot", "a,4"}, "frame numbers"},
        {{"--seed", "4294967296"}, "--seed wants a whole number"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--seed"}, "needs a value"},
        {{"--config-host", ""}, "needs a value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"extra"}, "unknown option 'extra'"},
    };
    for (const auto& c : cases) {
        std::string line;
        // Builds the trace text with each argument in quotes, such as '--size' '640x', so that an
        // empty argument stays visible in a failure.
        for (const std::string& arg : c.first) line += (line.empty() ? "'" : " '") + arg + "'";
        SCOPED_TRACE(line);
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parseHostCommandLine(c.first, &o, &error));
        EXPECT_NE(error.find(c.second), std::string::npos) << error;
    }
}
