#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Testing
{
/// Something that answers to a finger.
struct Target
{
    std::string Name;  ///< Its path without digits, so that the cells of a list share one.
    Engine::Vector2 Point;
    bool Scrolls = false;
};

/// The controls and lists that a finger can reach now.
[[nodiscard]] std::vector<Target> ReachableControls();

/// What can be tapped in the scene behind them: drops and monsters, or the cove's props and its water.
[[nodiscard]] std::vector<Target> ReachableProps();

/// The views that show, by the names of their templates.
[[nodiscard]] std::vector<std::string> ShownScreens();
}
