#include "Engine/Scene/ComponentRegistry.h"

namespace Engine
{
void RegisterEngineComponents() {}
}
