#pragma once

#include <string>

namespace Engine
{
/// A new random identifier in the standard form of 36 characters. It owes nothing to the game's seed.
[[nodiscard]] std::string NewGuid();
}
