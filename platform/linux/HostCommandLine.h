// The Linux host's command line (its tooling library host_tools; not in libgame.so):
//   game-linux [--size WxH] [--resources DIR] [--writable DIR] [--frames N] [--script FILE] [--shots DIR]
//              [--shot N[,N...]]   (a screenshot "frame-N.png" after each of those frames)
//              [--seed N]          (the random source's seed, 0 to 4294967295)
//              [--config-host HOST] (where the remote configuration is fetched; none by default)
//              [--verbose]         (the debug lines too)
//
//   parseHostCommandLine(args, options, error)   false with a one-line reason for a bad option
//   kHostUsage                                   the usage line
//
// Empty strings mean "not given": the host then picks the stand-in resources, a fresh temporary
// writable folder and no script (the built-in demo).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

constexpr const char* kHostUsage =
    "usage: game-linux [--size WxH] [--resources DIR] [--writable DIR] [--frames N] [--script FILE] [--shots DIR] "
    "[--shot N[,N...]] [--seed N] [--config-host HOST] [--verbose]";

struct HostOptions {
    static constexpr float kDefaultWidth = 640;
    static constexpr float kDefaultHeight = 960;
    static constexpr const char* kDefaultShots = "out";

    Size frameSize{kDefaultWidth, kDefaultHeight};
    std::string resources;
    std::string writable;
    std::string script;
    std::string shots = kDefaultShots;
    std::vector<uint64_t> shotFrames;
    bool capped = false;
    uint64_t frames = 0;
    bool seeded = false;
    uint32_t seed = 0;
    std::string configHost;
    bool help = false;
    bool verbose = false;
};

// `args` are the words after the program name.
bool parseHostCommandLine(const std::vector<std::string>& args, HostOptions* options, std::string* error);

}  // namespace engine
