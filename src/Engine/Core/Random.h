#pragma once

#include <cstdint>

namespace Engine
{
/// A sequence of random numbers that one seed fixes on every machine. Not for secrets.
class RandomStream
{
public:
    explicit RandomStream(uint64_t seed) : _state(seed) {}
    RandomStream() = default;

    /// In [min, max); `min` when the range is empty.
    [[nodiscard]] int Range(int min, int max);

    /// In [min, max].
    [[nodiscard]] float Range(float min, float max);

private:
    uint64_t Next();

    uint64_t _state = 0;
};

/// The game's stream. Whatever is only for show keeps a stream of its own, so that pictures never change outcomes.
class Random
{
public:
    static void Seed(uint64_t seed) { _stream = RandomStream(seed); }
    [[nodiscard]] static int Range(int min, int max) { return _stream.Range(min, max); }
    [[nodiscard]] static float Range(float min, float max) { return _stream.Range(min, max); }

private:
    static inline RandomStream _stream;
};
}
