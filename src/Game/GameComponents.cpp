#include "Game/GameComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Frameworks/Velkor/VelkorComponents.h"
#include "Game/Common.h"

namespace Game
{
void RegisterComponents()
{
    RegisterEngineComponents();
    Velkor::RegisterComponents();
}
}
