#pragma once

#include "Game/Data/Beans.h"

#include "pb/item.pb.h"

#include <string>

namespace Game::Data
{
/// One chance of a pet. Rates are in per mille.
struct PetDrop
{
    int Type = 0;
    int Rate = 0;

    bool operator==(const PetDrop&) const = default;
};

/// One chance of an amount of an item.
struct ItemDrop
{
    pb::StItemElem Item;
    int Rate = 0;
};

/// What one level-up costs: `Count` fish of this material and rarity.
struct LevelUpCost
{
    Const Material = Const::NONE;
    int Rare = 0;
    int Count = 0;

    bool operator==(const LevelUpCost&) const = default;
};

/// A fish's ring in the catch timing game.
struct QTEInfo
{
    int GreenPercent = 0;
    /// Degrees a second.
    int MoveSpeed = 0;
};

/// The one reward that stands for a sign-in day. `Type` is 0 when the day has none.
struct SignReward
{
    int Type = 0;
    int Count = 0;
    bool IsPet = false;

    bool operator==(const SignReward&) const = default;
};

/// A product to request from the store.
struct IapProduct
{
    int TypeIndex = 0;
    std::string Identifier;
    bool IsSubscription = false;

    bool operator==(const IapProduct&) const = default;
};

struct IapPrice
{
    /// US dollars.
    float Price = 0;
    float CnyPrice = 0;
};
}
