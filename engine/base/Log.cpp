/*
 * Formats printf-style messages into strings, keeps them in a bounded in-memory list and echoes
 * them to standard error. The three logging functions format on the caller's stack and then pass
 * the line to Log::write, which takes the lock. One mutex guards both the list and the echo flags.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::string> gLines;
bool gEcho = true;
bool gShowDebug = false;
// Bounded so that a long host run cannot grow without end.
constexpr size_t kMaxLines = 100000;

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // Measuring consumes a va_list, so the first pass works on a copy and leaves args intact for
    // the second.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    // One extra character makes room for the terminator, which the later resize removes.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string lineOf(const char* format, va_list args) {
    std::string line = vformat(format, args);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}
}  // namespace

void Log::write(const std::string& line, bool debug) {
    std::lock_guard<std::mutex> lock(gMutex);
    // Drops the oldest 50000 lines in one go at the limit, so the cost of shifting the rest is not
    // paid on each write.
    if (gLines.size() >= kMaxLines) gLines.erase(gLines.begin(), gLines.begin() + kMaxLines / 2);
    gLines.push_back(line);
    if (gEcho && (!debug || gShowDebug)) std::fprintf(stderr, "%s\n", line.c_str());
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = lineOf(format, args);
    va_end(args);
    Log::write(line);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = lineOf(format, args);
    va_end(args);
    Log::write("error: " + line);
}

void logDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = lineOf(format, args);
    va_end(args);
    Log::write(line, true);
}

std::vector<std::string> Log::lines() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gLines;
}

void Log::clear() {
    std::lock_guard<std::mutex> lock(gMutex);
    gLines.clear();
}

// Takes no lock itself: count locks gMutex, and locking it twice on one thread would deadlock.
bool Log::contains(const std::string& text) { return count(text) > 0; }

int Log::count(const std::string& text) {
    std::lock_guard<std::mutex> lock(gMutex);
    int n = 0;
    // Counts matching lines, not occurrences; a line holding the text twice adds one.
    for (const auto& l : gLines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void Log::setEcho(bool echo) {
    std::lock_guard<std::mutex> lock(gMutex);
    gEcho = echo;
}

void Log::setShowDebug(bool show) {
    std::lock_guard<std::mutex> lock(gMutex);
    gShowDebug = show;
}

}  // namespace engine
