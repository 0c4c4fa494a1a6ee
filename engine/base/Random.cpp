/*
 * Serves random numbers from a single generator, with a queue of scripted values that takes
 * precedence. Each drawing function locks the shared source, takes one draw through Source::next
 * and maps either the scripted value or the raw 32 bits to its own range. The mutex is not
 * recursive, so a function that holds it must not call another that locks.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <random>

namespace engine {
namespace {
constexpr double kTwoPow31 = 2147483648.0;
constexpr double kTwoPow32 = 4294967296.0;
constexpr double kMaxRaw = 4294967295.0;

struct Source {
    std::mutex mutex;
    // Each launch deals differently; hosts and tests that must repeat a run fix the seed.
    std::mt19937 engine{Random::entropySeed()};
    std::deque<double> scripted;

    // One draw: a scripted value when there is one, else the generator.
    bool next(double& scriptedValue, std::uint32_t& raw) {
        // Only one output is set: scriptedValue when this returns true, raw when false. The
        // generator does not advance on a scripted draw.
        if (!scripted.empty()) {
            scriptedValue = scripted.front();
            scripted.pop_front();
            return true;
        }
        raw = static_cast<std::uint32_t>(engine());
        return false;
    }
};

Source& source() {
    static Source s;
    return s;
}

// Floors v, then brings it into [0, modulus). fmod keeps the sign of its input, so -2 with modulus
// 6 gives -2 and is lifted to 4.
double wrap(double v, double modulus) {
    const double m = std::fmod(std::floor(v), modulus);
    return m < 0 ? m + modulus : m;
}
}  // namespace

// Runs while source() is still building its static, so it must not call source() itself.
std::uint32_t Random::entropySeed() {
    std::random_device device;
    return static_cast<std::uint32_t>(device());
}

void Random::seed(std::uint32_t s) {
    std::lock_guard<std::mutex> lock(source().mutex);
    source().engine.seed(s);
}

std::uint32_t Random::rand32() {
    Source& src = source();
    std::lock_guard<std::mutex> lock(src.mutex);
    double v;
    std::uint32_t raw;
    if (src.next(v, raw)) return static_cast<std::uint32_t>(wrap(v, kTwoPow32));
    return raw;
}

long Random::random() {
    Source& src = source();
    std::lock_guard<std::mutex> lock(src.mutex);
    double v;
    std::uint32_t raw;
    if (src.next(v, raw)) return static_cast<long>(wrap(v, kTwoPow31));
    // Dropping the lowest bit leaves 31 bits, so the result is never negative.
    return static_cast<long>(raw >> 1);
}

long Random::lrand48() { return random(); }

void Random::srand48(long s) { seed(static_cast<std::uint32_t>(s)); }

float Random::rand01() {
    Source& src = source();
    std::lock_guard<std::mutex> lock(src.mutex);
    double v;
    std::uint32_t raw;
    if (src.next(v, raw)) return static_cast<float>(std::clamp(v, 0.0, 1.0));
    // Dividing by the largest raw value lets the result reach exactly 1.
    return static_cast<float>(raw / kMaxRaw);
}

int Random::randomInt(int a, int b) {
    if (a > b) std::swap(a, b);
    // Worked out in double because the full int range holds 4294967296 values, too many for an
    // int.
    const double span = static_cast<double>(b) - a + 1.0;
    Source& src = source();
    std::lock_guard<std::mutex> lock(src.mutex);
    double v;
    std::uint32_t raw;
    if (src.next(v, raw)) {
        const double f = std::floor(v);
        if (f >= a && f <= b) return static_cast<int>(f);
        // For the range 1 to 6, a scripted 12 gives 1 + (11 modulo 6) = 6, and -1 gives 1 + 4 = 5.
        return static_cast<int>(a + wrap(f - a, span));
    }
    return static_cast<int>(a + std::fmod(static_cast<double>(raw), span));
}

double Random::randomReal(double a, double b) {
    if (a > b) std::swap(a, b);
    Source& src = source();
    std::lock_guard<std::mutex> lock(src.mutex);
    double v;
    std::uint32_t raw;
    if (src.next(v, raw)) return std::clamp(v, a, b);
    // Dividing by 2^32 keeps the factor below 1.
    return a + (b - a) * (raw / kTwoPow32);
}

void Random::queue(std::initializer_list<double> values) { queue(std::vector<double>(values)); }

void Random::queue(const std::vector<double>& values) {
    std::lock_guard<std::mutex> lock(source().mutex);
    source().scripted.insert(source().scripted.end(), values.begin(), values.end());
}

void Random::clearQueue() {
    std::lock_guard<std::mutex> lock(source().mutex);
    source().scripted.clear();
}

size_t Random::queued() {
    std::lock_guard<std::mutex> lock(source().mutex);
    return source().scripted.size();
}

}  // namespace engine
