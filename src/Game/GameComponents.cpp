/*
 * Fills the registry that maps names to component types, in three steps: the engine's own, those
 * of Velkor, then the game's. Each string is the name under which a type is registered, so a
 * template that uses the name depends on its exact spelling.
 */
#include "Game/GameComponents.h"

#include "Components/LocalizationSceneObject.h"
#include "Components/LocalizationSprite.h"
#include "Components/LocalizationText.h"
#include "Components/WXInput.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Frameworks/Velkor/VelkorComponents.h"
#include "Game/Components/Binds.h"
#include "Game/Components/TypewriterEffect.h"

namespace Game
{
void RegisterComponents()
{
    RegisterEngineComponents();
    // The qualifier matters: without it the call would find this very function and recurse without
    // end.
    Velkor::RegisterComponents();

    ComponentRegistry::Register<ClientBind>("ClientBind");
    ComponentRegistry::Register<EnemyBind>("EnemyBind");
    ComponentRegistry::Register<HeroBind>("HeroBind");
    ComponentRegistry::Register<LocalizationSceneObject>("LocalizationSceneObject");
    ComponentRegistry::Register<LocalizationSprite>("LocalizationSprite");
    ComponentRegistry::Register<LocalizationText>("LocalizationText");
    ComponentRegistry::Register<WXInput>("WXInput");
    ComponentRegistry::Register<RafeBind>("RafeBind");
    ComponentRegistry::Register<TypewriterEffect>("TypewriterEffect");
}
}
