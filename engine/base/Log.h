// The log: printf-style lines to standard error, and captured in memory for tests.
//
//   engine::log(fmt, ...)          one line (a trailing newline is added)
//   engine::logError(fmt, ...)     one line at error priority, prefixed "error: "
//   engine::logDebug(fmt, ...)     one line of detail (every touch move, every sensor reading):
//                                  captured like any line, echoed only with Log::setShowDebug(true)
//   Log::lines() / clear()         what was logged since the last clear (thread-safe)
//   Log::contains(text)            whether any captured line holds text
//   Log::setEcho(bool)             whether lines also go to standard error (on by default)
//   Log::setShowDebug(bool)        whether debug lines are echoed too (off by default)
#pragma once

#include <string>
#include <vector>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    static std::vector<std::string> lines();
    static void clear();
    static bool contains(const std::string& text);
    static int count(const std::string& text);
    static void setEcho(bool echo);
    static void setShowDebug(bool show);
    static void write(const std::string& line, bool debug = false);
};

}  // namespace engine
