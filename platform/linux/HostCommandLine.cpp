/*
 * Turns the words after the program name into HostOptions, left to right, and stops with a
 * one-line reason at the first one it can't accept. Flags take effect at once, while the other
 * options consume the next word, which is either stored as it is or parsed through readWhole.
 * Options read before a bad one stay set, so a false return can leave the result partly filled.
 */
#include "platform/linux/HostCommandLine.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {
// Frames larger than this on a side are not a screen.
constexpr long kMaxFrameSide = 8192;

// Accepts decimal digits and nothing else. The first character is checked because strtoull would
// skip blanks and take a sign, turning -1 into a huge value; the end pointer then refuses 12x, and
// errno a number too big for the type.
bool readWhole(const std::string& text, unsigned long long* out) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    *out = v;
    return true;
}

bool readSize(const std::string& text, Size* out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    unsigned long long w = 0, h = 0;
    if (!readWhole(text.substr(0, x), &w) || !readWhole(text.substr(x + 1), &h)) return false;
    // The range is checked on the whole numbers, before the cast to float: 640x960 passes, 0x960
    // and 8193x960 don't.
    if (w < 1 || h < 1 || w > kMaxFrameSide || h > kMaxFrameSide) return false;
    *out = Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}
// "30,120,600": frame numbers from 1 up.
bool readFrameList(const std::string& text, std::vector<uint64_t>* out) {
    size_t start = 0;
    // The list is complete only at an item with no comma after it. In "30," the second item is
    // empty and readWhole refuses it, though 30 is already in out by then.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        unsigned long long n = 0;
        if (!readWhole(item, &n) || n == 0) return false;
        out->push_back(n);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
    return false;
}
}  // namespace

bool parseHostCommandLine(const std::vector<std::string>& args, HostOptions* options, std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            options->help = true;
            continue;
        }
        if (option == "--verbose") {
            options->verbose = true;
            continue;
        }
        // Stays null for the four options whose values need parsing. The last branch refuses
        // unknown words before a value is asked of them.
        std::string* text = nullptr;
        if (option == "--resources") text = &options->resources;
        else if (option == "--writable") text = &options->writable;
        else if (option == "--script") text = &options->script;
        else if (option == "--shots") text = &options->shots;
        else if (option == "--config-host") text = &options->configHost;
        else if (option != "--size" && option != "--frames" && option != "--shot" && option != "--seed") {
            *error = "unknown option '" + option + "'";
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            *error = "option " + option + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (text) {
            *text = value;
        } else if (option == "--size") {
            if (!readSize(value, &options->frameSize)) {
                *error = "--size wants WxH in pixels (1 to " + std::to_string(kMaxFrameSide) + " each), not '" + value +
                         "'";
                return false;
            }
        } else if (option == "--shot") {
            if (!readFrameList(value, &options->shotFrames)) {
                *error = "--shot wants frame numbers from 1 up, separated by commas, not '" + value + "'";
                return false;
            }
        } else if (option == "--seed") {
            unsigned long long n = 0;
            // The limit is tested before the narrowing cast, which would turn 4294967296 into 0.
            if (!readWhole(value, &n) || n > UINT32_MAX) {
                *error = "--seed wants a whole number from 0 to 4294967295, not '" + value + "'";
                return false;
            }
            options->seeded = true;
            options->seed = static_cast<uint32_t>(n);
        } else {
            unsigned long long n = 0;
            if (!readWhole(value, &n)) {
                *error = "--frames wants a whole number of frames, not '" + value + "'";
                return false;
            }
            // The flag tells --frames 0 from no --frames at all, since frames is 0 by default.
            options->capped = true;
            options->frames = n;
        }
    }
    return true;
}

}  // namespace engine
