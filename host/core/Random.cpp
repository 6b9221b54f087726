#include "host/core/Random.h"

namespace host {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

void Random::SeedFromSystem() {
    std::random_device device;
    Engine().seed((std::uint64_t{device()} << 32) ^ device());
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Rejection sampling keeps the draw unbiased and independent of the
    // standard library's distribution algorithms, so a seed replays the same
    // on every build.
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - min);
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return int(std::int64_t(min) + std::int64_t(draw % span));
}

float Random::Range(float min, float maxInclusive) {
    // 24 random bits over [0, 1] inclusive at both ends.
    const std::uint64_t bits = Engine()() >> 40;
    const float unit = float(bits) / float((1u << 24) - 1);
    return min + (maxInclusive - min) * unit;
}

}  // namespace host
