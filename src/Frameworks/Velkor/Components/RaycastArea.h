#pragma once

#include "Engine/UI/Graphic.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Takes touches over its rectangle, and draws nothing.
class RaycastArea final : public Graphic
{
};
}
