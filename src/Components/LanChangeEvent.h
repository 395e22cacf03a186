#pragma once

#include "Frameworks/Velkor/EventBus/BaseEvent.h"

namespace Velkor
{
/// The language has changed.
struct LanChangeEvent : BaseEvent
{
};
}
