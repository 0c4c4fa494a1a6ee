// Small string helpers the game formats names and keys with.
//
//   StringUtils::format(fmt, ...)   printf-style formatting into a std::string, any length
#pragma once

#include <string>

namespace engine {

class StringUtils {
public:
    static std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
};

}  // namespace engine
