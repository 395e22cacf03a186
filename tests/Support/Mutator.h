#pragma once

#include "Engine/Core/Random.h"

#include <string>
#include <vector>

namespace Testing
{
/// The chances of a test that does damage. They are the same in every run, unless SKARVEL_SEED names other ones.
[[nodiscard]] Engine::RandomStream& Chance();

template <class Range>
[[nodiscard]] auto& AnyOf(Range& range)
{
    return *std::next(range.begin(), Chance().Range(0, static_cast<int>(range.size())));
}

/// The bytes cut short, or with some of them changed, left out or added; never the same.
[[nodiscard]] std::string Mutated(std::string_view sound);
[[nodiscard]] std::vector<std::string> Mutations(std::string_view sound, int count);
}
