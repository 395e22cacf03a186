#pragma once

#include "Engine/Assets/AssetKinds.h"
#include "Engine/Core/Files.h"

namespace ArchiveBuilder
{
using namespace Engine;
}
