#include "Game/GameComponents.h"

#include "Components/LocalizationSceneObject.h"
#include "Components/LocalizationSprite.h"
#include "Components/LocalizationText.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Frameworks/Velkor/VelkorComponents.h"
#include "Game/Common.h"

namespace Game
{
void RegisterComponents()
{
    RegisterEngineComponents();
    Velkor::RegisterComponents();

    ComponentRegistry::Register<LocalizationSceneObject>("LocalizationSceneObject");
    ComponentRegistry::Register<LocalizationSprite>("LocalizationSprite");
    ComponentRegistry::Register<LocalizationText>("LocalizationText");
}
}
