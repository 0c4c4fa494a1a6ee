/*
 * Formats in two passes, one to measure and one to write, so no fixed buffer limits the length.
 */
#include "engine/base/StringUtils.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

std::string StringUtils::format(const char* fmt, ...) {
    if (!fmt) return std::string();
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        // The extra character takes the terminator, and the second resize drops it.
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[0], out.size(), fmt, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

}  // namespace engine
