#pragma once

#include "Engine/Core/Error.h"

#include <cstdint>
#include <random>

namespace LocalServer
{
/// The server's chance. The standard distributions differ between libraries, so a seed would not replay with them.
class Dice
{
public:
    explicit Dice(uint32_t seed) : _engine(seed) {}

    bool Chance(int perMille) { return Below(1000) < perMille; }

    /// One of the rows, each as likely as its weight.
    template <typename Rows, typename Weight>
    const auto& Pick(const Rows& rows, Weight weightOf)
    {
        int total = 0;
        for (const auto& row : rows)
            total += weightOf(row);

        int roll = total > 0 ? Below(total) : 0;
        for (const auto& row : rows)
            if ((roll -= weightOf(row)) < 0)
                return row;
        throw Engine::Error("A table offers nothing to draw");
    }

private:
    int Below(int limit) { return static_cast<int>(_engine() % static_cast<uint32_t>(limit)); }

    std::mt19937 _engine;
};
}
