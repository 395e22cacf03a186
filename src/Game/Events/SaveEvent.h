#pragma once

#include "Frameworks/Velkor/EventBus/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Game
{
/// The loading state has been left.
struct LoadingFinishEvent : Velkor::BaseEvent
{
};

/// A login has replaced the player record. An expired cookie brings one about under any screen.
struct LoginEvent : Velkor::BaseEvent
{
};

/// The stored stamina has changed.
struct ResHPChangeEvent : Velkor::BaseEvent
{
};

/// The gold has changed.
struct ResGoldChangeEvent : Velkor::BaseEvent
{
};

/// The premium currency has changed.
struct ResCoinChangeEvent : Velkor::BaseEvent
{
};

/// The resources have been synced, changed or not. Follows the three events above.
struct ResUpdateEvent : Velkor::BaseEvent
{
};

/// The formation has changed.
struct BattlePetChangeEvent : Velkor::BaseEvent
{
};

/// A point has been chosen on a level of the talent tree.
struct TalentChangeEvent : Velkor::BaseEvent
{
    TalentChangeEvent(int level, bool isNew) : Level(level), IsNew(isNew) {}

    int Level;
    bool IsNew;  ///< The level had no point before.
};

/// The server has granted a purchase.
struct IAPFinishEvent : Velkor::BaseEvent
{
    explicit IAPFinishEvent(std::string identifier) : Identifier(std::move(identifier)) {}

    std::string Identifier;  ///< The store's name for the product.
};

/// The tutorial moves on from a level-up to fishing.
struct GotoFishEvent : Velkor::BaseEvent
{
};

/// A pet's level has been raised or reset.
struct PetLevelUpEvent : Velkor::BaseEvent
{
    explicit PetLevelUpEvent(int petId) : PetId(petId) {}

    int PetId;
};

/// A pet has gone back to level 1.
struct PetLevelResetEvent : Velkor::BaseEvent
{
    explicit PetLevelResetEvent(int petId) : PetId(petId) {}

    int PetId;
};

/// The player has opened the community link.
struct GotoDiscordEvent : Velkor::BaseEvent
{
};

/// The server has marked these mails as read.
struct ReadMailEvent : Velkor::BaseEvent
{
    explicit ReadMailEvent(std::vector<int64_t> mids) : Mids(std::move(mids)) {}

    std::vector<int64_t> Mids;
};

/// The server has deleted these mails.
struct DeleteMailEvent : Velkor::BaseEvent
{
    explicit DeleteMailEvent(std::vector<int64_t> mids) : Mids(std::move(mids)) {}

    std::vector<int64_t> Mids;
};

/// The server has granted these mails' attachments.
struct RewardMailEvent : Velkor::BaseEvent
{
    explicit RewardMailEvent(std::vector<int64_t> mids) : Mids(std::move(mids)) {}

    std::vector<int64_t> Mids;
};
}
