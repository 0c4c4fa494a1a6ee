// Scripts for the Linux host (its tooling library host_tools, which the tests share; not in
// libgame.so): one command a line, read first as a whole, then played over a Host.
//
//   parseHostScript(text)      the commands, or the first line that cannot be read and why
//   HostScriptRunner(host, shotsDir, frameCap)
//     run(commands)            plays them in order; stops early at the frame cap or when the game ends
//     tap(point) / drag(from, to, frames) / back() / tilt(x, y, z) / background(seconds)
//     wait(frames) / shot(name) the commands one by one, for tests and the harness
//     framesRun() / reachedCap()
//
// Commands (points in design points, origin lower left; '#' starts a comment):
//   wait N            N frames
//   tap X Y           touch down, one frame, lift, one frame
//   drag X1 Y1 X2 Y2 N   down at the start, one frame; N moves along the line, a frame each, the
//                     last one on the end point; lift there, one frame
//   back              the back key, one frame
//   tilt X Y Z        an accelerometer reading in g, one frame
//   background S      to the background, S seconds of the clock pass (0 to kMaxBackgroundSeconds),
//                     back to the foreground
//   video-completed   the rewarded-video completion, from another thread (no frame)
//   shot NAME         a PNG of the screen, NAME.png in the shots folder (no frame)
//
// A screenshot that cannot be written, by `shot` or by the frame list, stops the run at once;
// failedShot() then names it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Touch.h"

namespace engine {

class Host;

struct HostCommand {
    // About 31 years: any longer absence means nothing more to the game, and the clock holds it.
    static constexpr double kMaxBackgroundSeconds = 1e9;
    enum class Kind { Wait, Tap, Drag, Back, Tilt, Background, VideoCompleted, Shot };
    Kind kind = Kind::Wait;
    int line = 0;
    int frames = 0;              // wait, drag
    Vec2 from, to;               // tap (from), drag
    double x = 0, y = 0, z = 0;  // tilt
    double seconds = 0;          // background
    std::string name;            // shot
};

struct HostScript {
    std::vector<HostCommand> commands;
    int errorLine = 0;  // 0 when the whole text was read
    std::string error;
    bool ok() const { return errorLine == 0; }
};

HostScript parseHostScript(const std::string& text);

class HostScriptRunner {
public:
    static constexpr int kTouchId = 1;
    static constexpr uint64_t kNoCap = UINT64_MAX;

    HostScriptRunner(Host& host, std::string shotsDir, uint64_t frameCap = kNoCap);

    // False when a screenshot could not be written; stopping at the cap or at the game's end is
    // not a failure.
    bool run(const std::vector<HostCommand>& commands);
    bool runCommand(const HostCommand& command);

    bool wait(int frames);
    bool tap(const Vec2& point);
    bool drag(const Vec2& from, const Vec2& to, int frames);
    bool back();
    bool tilt(double x, double y, double z);
    bool background(double seconds);
    bool videoCompleted();
    bool shot(const std::string& name);
    // A screenshot "frame-N.png" right after each of these frames is run.
    void setShotFrames(const std::vector<uint64_t>& frames) {
        _shotFrames = std::set<uint64_t>(frames.begin(), frames.end());
    }

    uint64_t framesRun() const { return _frames; }
    bool reachedCap() const { return _frames >= _cap; }
    bool stopped() const;
    bool failed() const { return _failed; }
    const std::string& failedShot() const { return _failedShot; }

private:
    // One frame, unless the cap is reached or the game has ended.
    bool frame();
    void touch(const Vec2& point, TouchPhase phase);
    bool save(const std::string& name);

    Host& _host;
    std::string _shotsDir;
    uint64_t _cap;
    uint64_t _frames = 0;
    bool _failed = false;
    std::string _failedShot;
    std::set<uint64_t> _shotFrames;
};

}  // namespace engine
