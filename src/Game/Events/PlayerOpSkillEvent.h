#pragma once

#include "Frameworks/Velkor/EventBus/BaseEvent.h"

namespace Game
{
/// The player has cast a skill by hand.
struct PlayerOpSkillEvent : Velkor::BaseEvent
{
    explicit PlayerOpSkillEvent(int count) : Count(count) {}

    int Count;  ///< All such casts on this device so far, this one included.
};
}
