#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Signal.h"

// clang-format off
namespace Frameworks::Velkor::EventBus {}
namespace Velkor::ABSystem {}
namespace Velkor::Aysnc {}
namespace Velkor::Behaviour {}
namespace Velkor::FSM {}
namespace Velkor::Gesture {}
namespace Velkor::Pool {}
namespace Velkor::Utils {}
// clang-format on

/// The framework speaks the engine's language, and that of its own modules, without a prefix.
namespace Velkor
{
using namespace Engine;
using namespace Frameworks::Velkor::EventBus;
using namespace ABSystem;
using namespace Aysnc;
using namespace Behaviour;
using namespace FSM;
using namespace Gesture;
using namespace Pool;
using namespace Utils;
}
