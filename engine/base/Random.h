// The one random source behind every random function the game uses, so tests can seed it or
// script exact values. Safe from any thread.
//
//   Random::seed(s)                  restart the generator (srand48 does the same)
//   Random::entropySeed()            a seed from the system's entropy
//
// The generator starts from the system's entropy, once per process, so every launch differs; a
// host or a test that must repeat a run seeds it (kDefaultSeed for tests) before anything draws.
// Nothing else seeds it.
//   Random::rand32()                 uniform 32-bit unsigned integer
//   Random::random()                 integer in [0, 2^31 - 1]
//   Random::lrand48() / srand48(s)   integer in [0, 2^31) / seed
//   Random::rand01()                 float in [0, 1]
//   Random::randomInt(a, b)          integer in [a, b] (bounds in either order)
//   Random::randomReal(a, b)         double in [a, b)
//   Random::queue({v...}) / clearQueue() / queued()   scripted values, served before the generator
//
// Each call takes one draw. A queued value v is served to whichever function is called next:
//   rand32: v modulo 2^32;  random, lrand48: v modulo 2^31;  rand01: v clamped to [0, 1];
//   randomInt(a, b): v when it lies in [a, b], else a + ((v - a) modulo (b - a + 1));
//   randomReal(a, b): v clamped to [a, b].
// (Integer results take the integer part of v, toward minus infinity.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    static std::uint32_t entropySeed();
    static void seed(std::uint32_t s);
    static std::uint32_t rand32();
    static long random();
    static long lrand48();
    static void srand48(long s);
    static float rand01();
    static int randomInt(int a, int b);
    static double randomReal(double a, double b);

    static void queue(std::initializer_list<double> values);
    static void queue(const std::vector<double>& values);
    static void clearQueue();
    static std::size_t queued();
};

}  // namespace engine
