#pragma once

#include "Frameworks/Velkor/EventBus/BaseEvent.h"

namespace Game
{
/// A state has finished its preparation.
struct LoadingEvent : Velkor::BaseEvent
{
    explicit LoadingEvent(float increaseProgress) : IncreaseProgress(increaseProgress) {}

    float IncreaseProgress;  ///< Its share of the loading bar. The shares must add up to exactly 1 as floats.
};
}
