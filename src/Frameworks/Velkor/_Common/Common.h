#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Signal.h"

/// The framework speaks the engine's language without a prefix.
namespace Velkor
{
using namespace Engine;
}
