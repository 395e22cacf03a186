#pragma once

#include "Frameworks/Velkor/EventBus/BaseEvent.h"

namespace Game
{
/// A battle screen's request to the battle state.
struct BattleEvent : Velkor::BaseEvent
{
    enum class Op
    {
        Restart,
        Continue,
        Pause,
        Next,
    };

    explicit BattleEvent(Op operation) : Operation(operation) {}

    Op Operation;
};
}
