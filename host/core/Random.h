#pragma once

#include <cstdint>
#include <random>

namespace host {

// The one shared random generator. Seeded from the system at start, or with
// Seed() (the --seed option) for repeatable runs.
class Random {
public:
    // Uniform integer with min <= n < maxExclusive; min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float with min <= x <= maxInclusive.
    static float Range(float min, float maxInclusive);

    static void Seed(std::uint64_t seed);
    static void SeedFromSystem();

private:
    static std::mt19937_64& Engine();
};

}  // namespace host
