/*
 * Registers the framework's component classes with `ComponentRegistry`, each under a name. The
 * calls stand in one function rather than in static initialisers, so this code registers nothing
 * until `RegisterComponents` is called.
 */
#include "Frameworks/Velkor/VelkorComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Frameworks/Velkor/Components/AnimationController.h"
#include "Frameworks/Velkor/Components/AnimatorController.h"
#include "Frameworks/Velkor/Components/BlueprintList.h"
#include "Frameworks/Velkor/Components/CircleListSetting.h"
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Frameworks/Velkor/Components/MaterialList.h"
#include "Frameworks/Velkor/Components/NestableScrollRect.h"
#include "Frameworks/Velkor/Components/RadialLayoutGroup.h"
#include "Frameworks/Velkor/Components/RaycastArea.h"
#include "Frameworks/Velkor/Components/RectTransformSizePercent.h"
#include "Frameworks/Velkor/Components/SkeletalButton.h"
#include "Frameworks/Velkor/Components/SkewMeshEffect.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Frameworks/Velkor/Components/TimelineList.h"
#include "Frameworks/Velkor/Gesture/GestureBehaviour.h"
#include "Frameworks/Velkor/Gesture/TouchMove.h"
#include "Frameworks/Velkor/_Common/KeepInScene.h"

namespace Velkor
{
// Nothing here records that it has run, so a second call repeats every registration.
void RegisterComponents()
{
    // The name is a plain string, so renaming the class does not change it. The entries are sorted
    // by name, which makes a gap or a duplicate easy to spot.
    ComponentRegistry::Register<AnimationController>("AnimationController");
    ComponentRegistry::Register<AnimatorController>("AnimatorController");
    ComponentRegistry::Register<BlueprintList>("BlueprintList");
    // No include above bears this name, so the class is declared in one of the other headers.
    ComponentRegistry::Register<BlueprintPlaceholder>("BlueprintPlaceholder");
    ComponentRegistry::Register<CircleListSetting>("CircleListSetting");
    ComponentRegistry::Register<ColorList>("ColorList");
    ComponentRegistry::Register<GestureBehaviour>("GestureBehaviour");
    ComponentRegistry::Register<KeepInScene>("KeepInScene");
    ComponentRegistry::Register<MaterialList>("MaterialList");
    // The name leaves out the `UI` namespace. Classes from both namespaces thus share one set of
    // names, and each name must differ from all the others here.
    ComponentRegistry::Register<UI::NestableScrollRect>("NestableScrollRect");
    ComponentRegistry::Register<RadialLayoutGroup>("RadialLayoutGroup");
    ComponentRegistry::Register<RaycastArea>("RaycastArea");
    ComponentRegistry::Register<RectTransformSizePercent>("RectTransformSizePercent");
    ComponentRegistry::Register<UI::SkeletalButton>("SkeletalButton");
    ComponentRegistry::Register<UI::SkewMeshEffect>("SkewMeshEffect");
    ComponentRegistry::Register<SpriteList>("SpriteList");
    ComponentRegistry::Register<TimelineList>("TimelineList");
    ComponentRegistry::Register<TouchMove>("TouchMove");
}
}
