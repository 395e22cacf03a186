/*
 * Hands the engine's component types to ComponentRegistry, each under a string equal to its class
 * name, and leaves the UI ones to RegisterUiComponents.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonGraphic.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/UiComponents.h"

namespace Engine
{
// The names are literals, apart from the types: renaming a class leaves its registered name as it
// was, and whatever looks a component up by that name depends on the literal. A type without a
// line here or in RegisterUiComponents is not registered by this call.
void RegisterEngineComponents()
{
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<BoneFollower>("BoneFollower");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<TimelinePlayer>("TimelinePlayer");

    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ParticleRenderer>("ParticleRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    RegisterUiComponents();
}
}
