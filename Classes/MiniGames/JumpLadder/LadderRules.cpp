#include "MiniGames/JumpLadder/LadderRules.h"

namespace JumpLadder {

namespace {

struct BombChance {
    int fromSteps;    // steps since the last bomb, at least
    int percentUpTo;  // a bomb when r % 100 is at most this
};

// Checked top down; below two steps there is never a bomb.
constexpr BombChance kBombChances[] = {{6, 49}, {3, 29}, {2, 19}};

constexpr std::int32_t kOffsetXFactor = 5;
constexpr std::int32_t kOffsetXModulus = 10;
constexpr std::int32_t kOffsetYFactor = 10;
constexpr std::int32_t kOffsetYModulus = 4;

}  // namespace

bool ladderMakesBomb(int stepsSinceBomb, long percent) {
    for (const BombChance& c : kBombChances) {
        if (stepsSinceBomb >= c.fromSteps) return percent <= c.percentUpTo;
    }
    return false;
}

// Two's complement reading of 32 bits, spelled out so no conversion depends on the compiler.
static std::int32_t asInt32(std::uint32_t bits) {
    constexpr std::uint32_t kSignBit = 0x80000000u;
    if (bits < kSignBit) return static_cast<std::int32_t>(bits);
    return -static_cast<std::int32_t>(~bits) - 1;
}

// A decoration's shift comes from the product wrapped to 32 bits, so one random value always gives
// one layout on every platform; signed overflow is not defined in C++, so the wrap is done in
// unsigned arithmetic and read back as two's complement.
std::int32_t wrapInt32Product(std::int32_t value, std::int32_t factor) {
    return asInt32(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(factor));
}

// A random() value is narrowed to its low 32 bits before the product, whatever the width of long.
static std::int32_t low32(long random) { return asInt32(static_cast<std::uint32_t>(random)); }

int ladderDecorationOffsetX(long random) { return wrapInt32Product(low32(random), kOffsetXFactor) % kOffsetXModulus; }

int ladderDecorationOffsetY(long random) { return wrapInt32Product(low32(random), kOffsetYFactor) % kOffsetYModulus; }

}  // namespace JumpLadder
