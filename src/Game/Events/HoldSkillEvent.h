#pragma once

#include "Frameworks/Velkor/EventBus/BaseEvent.h"

namespace Game
{
/// A skill is held or released.
struct HoldSkillEvent : Velkor::BaseEvent
{
    HoldSkillEvent(int type, bool isHold) : Type(type), IsHold(isHold) {}

    int Type;
    bool IsHold;
};
}
