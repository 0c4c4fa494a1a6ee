/*
 * Reads a whole script into commands, then plays them against a Host. Parsing cuts each line at
 * its comment, splits it into words, finds the command in kSyntax and lets readArguments check and
 * store the values; one bad line leaves no commands at all. While playing, the host is stepped in
 * frame() alone, which counts the frame, respects the cap and takes the listed screenshots. Input
 * is queued or sent to the host before the frame that follows it, and a false result travels up
 * from frame() or save() to end the run.
 */
#include "platform/linux/HostScript.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/platform/Host.h"
#include "engine/render/PictureWriter.h"

namespace engine {

namespace {

constexpr char kComment = '#';

// The whole word has to be a finite number: 1.5 and -3e2 pass, 1.5x leaves text behind, and inf or
// nan, which strtod accepts, fail the isfinite test.
bool toNumber(const std::string& word, double* out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

enum class Count { Ok, NotACount, TooLarge };

Count toCount(const std::string& word, int* out) {
    if (word.empty() || word[0] == '-' || word[0] == '+') return Count::NotACount;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    // Leftover text is looked at before the range, so 99999999999 is TooLarge but 99999999999x is
    // NotACount. No lower bound is needed, as a leading minus was refused above.
    if (*end != '\0' || end == word.c_str()) return Count::NotACount;
    if (errno == ERANGE || v > INT_MAX) return Count::TooLarge;
    if (errno != 0) return Count::NotACount;
    *out = static_cast<int>(v);
    return Count::Ok;
}

const std::string kMostFrames = std::to_string(INT_MAX);

// A screenshot name is one file in the shots folder: no folders, nothing hidden.
bool isShotName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

struct Syntax {
    std::string_view word;
    HostCommand::Kind kind;
    size_t arguments;
    const char* usage;
};

// The argument count of a row is what lets readArguments index the words without further checks. A
// new kind needs a row here, a case there and one in runCommand, and its numbers have to fit the
// five places of n.
const Syntax kSyntax[] = {
    {"wait", HostCommand::Kind::Wait, 1, "wait N"},
    {"tap", HostCommand::Kind::Tap, 2, "tap X Y"},
    {"drag", HostCommand::Kind::Drag, 5, "drag X1 Y1 X2 Y2 N"},
    {"back", HostCommand::Kind::Back, 0, "back"},
    {"tilt", HostCommand::Kind::Tilt, 3, "tilt X Y Z"},
    {"background", HostCommand::Kind::Background, 1, "background S"},
    {"video-completed", HostCommand::Kind::VideoCompleted, 0, "video-completed"},
    {"shot", HostCommand::Kind::Shot, 1, "shot NAME"},
};

// Fills `command` from the `count` words of a line after its command word (`words[0]`); returns an
// error text, empty when fine.
std::string readArguments(const Syntax& syntax, const std::vector<std::string>& words, size_t count,
                          HostCommand* command) {
    // The count comes from the caller because words may still hold strings of a longer earlier
    // line. It is at least 1, since lines without words are skipped, so the subtraction can't
    // wrap.
    if (count - 1 != syntax.arguments) return std::string("expected '") + syntax.usage + "'";
    const std::string* args = words.data() + 1;
    double n[5] = {0, 0, 0, 0, 0};
    switch (syntax.kind) {
        case HostCommand::Kind::Wait:
            switch (toCount(args[0], &command->frames)) {
                case Count::Ok: break;
                case Count::TooLarge: return "wait needs at most " + kMostFrames + " frames, not '" + args[0] + "'";
                case Count::NotACount: return "wait needs a whole number of frames, not '" + args[0] + "'";
            }
            return {};
        case HostCommand::Kind::Drag:
            for (size_t i = 0; i < 4; ++i)
                if (!toNumber(args[i], &n[i])) return "'" + args[i] + "' is not a number";
            switch (toCount(args[4], &command->frames)) {
                case Count::Ok: break;
                case Count::TooLarge: return "drag needs at most " + kMostFrames + " frames, not '" + args[4] + "'";
                // Zero sends a word that is no count to the same message as a real 0, in the test
                // below.
                case Count::NotACount: command->frames = 0; break;
            }
            if (command->frames < 1) return "drag needs a whole number of frames of at least 1, not '" + args[4] + "'";
            command->from = Vec2(static_cast<float>(n[0]), static_cast<float>(n[1]));
            command->to = Vec2(static_cast<float>(n[2]), static_cast<float>(n[3]));
            return {};
        case HostCommand::Kind::Tap:
        case HostCommand::Kind::Tilt:
        case HostCommand::Kind::Background:
            for (size_t i = 0; i < syntax.arguments; ++i)
                if (!toNumber(args[i], &n[i])) return "'" + args[i] + "' is not a number";
            if (syntax.kind == HostCommand::Kind::Tap) {
                command->from = Vec2(static_cast<float>(n[0]), static_cast<float>(n[1]));
            } else if (syntax.kind == HostCommand::Kind::Tilt) {
                command->x = n[0];
                command->y = n[1];
                command->z = n[2];
            } else {
                if (n[0] < 0) return "background needs seconds of 0 or more";
                if (n[0] > HostCommand::kMaxBackgroundSeconds) return "background needs at most 1000000000 seconds";
                command->seconds = n[0];
            }
            return {};
        case HostCommand::Kind::Shot:
            if (!isShotName(args[0])) return "'" + args[0] + "' is not a screenshot name (letters, digits, - _ .)";
            command->name = args[0];
            return {};
        case HostCommand::Kind::Back:
        case HostCommand::Kind::VideoCompleted: return {};
    }
    return {};
}

// The words of a line, split at blanks as a stream would, into `words` (whose strings are reused).
void splitWords(const char* begin, const char* end, std::vector<std::string>* words, size_t* count) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    *count = 0;
    for (const char* p = begin; p < end;) {
        while (p < end && blank(*p)) ++p;
        if (p == end) break;
        const char* start = p;
        while (p < end && !blank(*p)) ++p;
        if (*count == words->size()) words->emplace_back();
        (*words)[(*count)++].assign(start, p);
    }
}

}  // namespace

HostScript parseHostScript(const std::string& text) {
    HostScript script;
    std::vector<std::string> words;
    const char* const last = text.data() + text.size();
    int number = 0;
    // Line by line as getline reads them: a final newline ends the last line, it opens none.
    for (const char* line = text.data(); line < last;) {
        const char* end = std::find(line, last, '\n');
        // Taken before end is moved back to the comment sign, so the next line starts after the
        // newline and not inside the comment.
        const char* next = end == last ? last : end + 1;
        ++number;
        // The sign cuts the line wherever it stands, even inside a word: "shot a#b" reads as "shot
        // a".
        end = std::find(line, end, kComment);
        size_t count = 0;
        splitWords(line, end, &words, &count);
        // Moved on before the continue below, or a blank line would be read forever.
        line = next;
        if (count == 0) continue;

        const Syntax* syntax = nullptr;
        for (const Syntax& s : kSyntax)
            if (words[0] == s.word) {
                syntax = &s;
                break;
            }
        HostCommand command;
        command.line = number;
        std::string error;
        if (!syntax) {
            error = "unknown command '" + words[0] + "'";
        } else {
            command.kind = syntax->kind;
            error = readArguments(*syntax, words, count, &command);
        }
        if (!error.empty()) {
            script.commands.clear();
            script.errorLine = number;
            script.error = error;
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

HostScriptRunner::HostScriptRunner(Host& host, std::string shotsDir, uint64_t frameCap)
    : _host(host), _shotsDir(std::move(shotsDir)), _cap(frameCap) {}

// With a cap of 3, three frames run and the fourth call of frame() returns false. A shot that
// follows "wait 3" is then not taken either, because the cap already counts as reached.
bool HostScriptRunner::stopped() const { return _failed || reachedCap() || _host.isEnded() || !_host.isStarted(); }

bool HostScriptRunner::frame() {
    if (stopped()) return false;
    // These frames come far faster than a phone's: letting the picture writes in progress finish
    // first keeps every run frame for frame the same.
    PictureWriter::instance().waitUntilIdle();
    _host.step();
    ++_frames;
    // The count has just been raised, so the first frame is number 1 and its picture is taken
    // after the step. When the save fails the result is false, though the frame has run and is
    // counted.
    if (_shotFrames.count(_frames) && !save("frame-" + std::to_string(_frames))) return false;
    return true;
}

void HostScriptRunner::touch(const Vec2& point, TouchPhase phase) {
    // Design points become view pixels here, so callers never convert. The fixed id makes Began,
    // Moved and Ended parts of one touch.
    _host.queueTouch(kTouchId, _host.toViewPixels(point), phase);
}

bool HostScriptRunner::wait(int frames) {
    for (int i = 0; i < frames; ++i)
        if (!frame()) return false;
    return true;
}

bool HostScriptRunner::tap(const Vec2& point) {
    if (stopped()) return false;
    // Down and lift are queued ahead of separate frames, so a step runs between them. With one
    // frame left under the cap, the lift is still queued but its frame doesn't run and the result
    // is false.
    touch(point, TouchPhase::Began);
    if (!frame()) return false;
    touch(point, TouchPhase::Ended);
    return frame();
}

bool HostScriptRunner::drag(const Vec2& from, const Vec2& to, int frames) {
    if (stopped()) return false;
    touch(from, TouchPhase::Began);
    if (!frame()) return false;
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames from (0, 0) to (100, 0) the moves land at x = 25, 50, 75 and 100, and the
        // whole gesture takes 6 frames. The last move uses the end point itself, so rounding can't
        // leave it slightly off.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        touch(i == frames ? to : from + (to - from) * t, TouchPhase::Moved);
        if (!frame()) return false;
    }
    touch(to, TouchPhase::Ended);
    return frame();
}

bool HostScriptRunner::back() {
    if (stopped()) return false;
    _host.pressKey(kKeyCodeBack);
    return frame();
}

bool HostScriptRunner::tilt(double x, double y, double z) {
    if (stopped()) return false;
    _host.tilt(x, y, z);
    return frame();
}

bool HostScriptRunner::background(double seconds) {
    if (stopped()) return false;
    _host.enterBackground();
    // The clock has to move between the two calls, so that the time passes while the host is in
    // the background. No frame is run or counted, so this uses up nothing of the cap.
    Clock::advance(seconds);
    _host.enterForeground();
    return true;
}

bool HostScriptRunner::videoCompleted() {
    if (stopped()) return false;
    _host.videoCompleted();
    return true;
}

bool HostScriptRunner::shot(const std::string& name) {
    if (stopped()) return false;
    return save(name);
}

bool HostScriptRunner::save(const std::string& name) {
    std::string path = _shotsDir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name + ".png";
    if (!_host.saveScreenshot(path)) {
        // Nothing resets this flag: stopped() is true from here on, and no further frame or
        // screenshot is made by this runner.
        _failed = true;
        _failedShot = path;
        return false;
    }
    log("shot: %s", path.c_str());
    return true;
}

bool HostScriptRunner::runCommand(const HostCommand& c) {
    switch (c.kind) {
        case HostCommand::Kind::Wait: return wait(c.frames);
        case HostCommand::Kind::Tap: return tap(c.from);
        case HostCommand::Kind::Drag: return drag(c.from, c.to, c.frames);
        case HostCommand::Kind::Back: return back();
        case HostCommand::Kind::Tilt: return tilt(c.x, c.y, c.z);
        case HostCommand::Kind::Background: return background(c.seconds);
        case HostCommand::Kind::VideoCompleted: return videoCompleted();
        case HostCommand::Kind::Shot: return shot(c.name);
    }
    return false;
}

bool HostScriptRunner::run(const std::vector<HostCommand>& commands) {
    for (const HostCommand& c : commands)
        if (!runCommand(c)) break;
    // Stopping at the cap or at the game's end also breaks the loop but leaves this true. The
    // frame count and the failure carry over to a later run() on the same runner.
    return !_failed;
}

}  // namespace engine
