#include "Frameworks/Velkor/VelkorComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Frameworks/Velkor/_Common/KeepInScene.h"

namespace Velkor
{
void RegisterComponents()
{
    ComponentRegistry::Register<KeepInScene>("KeepInScene");
}
}
