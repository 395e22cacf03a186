#pragma once

#include "Engine/Scene/Transform.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::Pool
{
/// Where idle behaviours are parked: inactive, hidden and kept across scenes.
class RecycleRoot
{
public:
    [[nodiscard]] static Transform& Instance();

    /// Another such place.
    [[nodiscard]] static Transform& Create(std::string name);
};
}
