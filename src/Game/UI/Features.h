#pragma once

#include "Game/UI/Guides.h"

#include <array>
#include <string_view>

namespace Game
{
/// A part of the game that a new player has yet to earn.
struct Feature
{
    std::string_view Tab;
    int AfterStage;   ///< Clearing this stage opens it.
    int OrGuide = 0;  ///< So does this guide, if there is one.

    [[nodiscard]] bool IsOpen() const;

    /// Tells the player which stage opens it.
    void ShowLocked() const;
};
}

namespace Game::Features
{
constexpr Feature PET{"Pet", 1};
constexpr Feature FISH{"Fish", 2};
constexpr Feature TALENT{"Talent", 3, Guide::TALENT};
/// Sign-in and the first-purchase offer come with the shop.
constexpr Feature SHOP{"Shop", 4, Guide::FREE_DRAW};

inline constexpr std::array<Feature, 4> ALL = {PET, FISH, TALENT, SHOP};

/// It stands in the fishing scene, and has no tab.
constexpr Feature BAIT_BOX{"", 5};
}
