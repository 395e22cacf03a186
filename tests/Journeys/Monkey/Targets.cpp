/*
 * Finds what a finger could touch at this moment, for a player that knows no screen in advance.
 * Controls come from a walk through the canvas tree; props come from the current state's scene,
 * projected to screen points. Both give plain copies of names and points, so a target may be out
 * of date after the next frame.
 */
#include "Journeys/Monkey/Targets.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/EventSystem.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/State/StateBattle.h"
#include "Game/State/StateFish.h"
#include "Support/Finger.h"

namespace Testing
{
using namespace Game;

namespace
{
Transform& RootCanvas()
{
    return SceneManager::FindObject("Canvas")->GetTransform();
}

void CollectControls(Transform& object, std::vector<Target>& found)
{
    // An inactive object hides its whole subtree. One that is merely out of reach does not, and
    // its children are still searched.
    if (!object.IsActive())
        return;
    const bool takesTaps = object.TryGet<IPointerHandler>();
    if ((takesTaps || object.TryGet<IDragHandler>()) && Finger::CanReach(object))
    {
        std::string name = object.Owner().Path();
        // "cell12/btn3" becomes "cell/btn". The parameter is unsigned because `isdigit` is
        // undefined for negative values, which bytes beyond ASCII can be.
        std::erase_if(name, [](unsigned char c) { return std::isdigit(c); });
        found.push_back({std::move(name), Finger::MiddleOf(object), !takesTaps});
    }
    for (Transform* child : object.Children())
        CollectControls(*child, found);
}
}

std::vector<Target> ReachableControls()
{
    std::vector<Target> found;
    CollectControls(RootCanvas(), found);
    return found;
}

std::vector<Target> ReachableProps()
{
    std::vector<Target> found;
    const auto add = [&](const char* name, const Vector3& place) {
        const Vector2 point = Camera::Current()->WorldToScreenPoint(place);
        // A prop behind a piece of the interface is left out, since a tap there would land on the
        // interface.
        if (!EventSystem::Raycast(point))
            found.push_back({name, point});
    };

    if (auto* battle = dynamic_cast<StateBattle*>(FSMManager::Instance().GetCurrent()))
    {
        for (const auto& drop : battle->Field().GetDrops())
            add("drop", drop->Position());
        for (const auto& enemy : battle->Field().GetEnemies())
            add("monster", enemy->Position());
    }
    else if (FSMManager::Instance().IsCurrent<StateFish>())
    {
        const Transform& cove = SceneManager::FindScene("Fish")->Roots().front()->Child("Field");
        for (const char* prop : {"FishBait", "FishBucket"})
            add(prop, cove.Child(prop).Position() + Vector3(0, 0.3f, 0));
        add("water", {0, -2, 0});
    }
    return found;
}

std::vector<std::string> ShownScreens()
{
    std::vector<std::string> names;
    // Only direct children of the canvas count as views.
    for (const Transform* view : RootCanvas().Children())
        if (view->IsActive())
            names.push_back(view->Owner().Name);
    return names;
}
}
