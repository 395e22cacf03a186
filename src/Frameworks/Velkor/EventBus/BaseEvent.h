/*
 * Empty base types through which events of different classes can be passed.
 */
#pragma once

#include "Frameworks/Velkor/_Common/Common.h"

namespace Frameworks::Velkor::EventBus
{
struct IEvent
{
};

struct BaseEvent : IEvent
{
};
}
