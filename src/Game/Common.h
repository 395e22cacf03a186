#pragma once

#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::UI
{
}

/// The game speaks the engine's and the framework's language without a prefix.
namespace Game
{
using namespace Velkor;
using namespace Velkor::UI;
}
