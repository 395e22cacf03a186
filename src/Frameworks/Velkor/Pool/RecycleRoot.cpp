/*
 * Makes the hidden, inactive scene objects under which idle items wait, the shared one on first
 * use.
 */
#include "Frameworks/Velkor/Pool/RecycleRoot.h"

#include "Frameworks/Velkor/_Common/KeepInScene.h"

namespace Velkor::Pool
{
Transform& RecycleRoot::Instance()
{
    static Ref<Transform> root;
    if (!root)
        root = Create("[RecycleRoot]");
    return *root;
}

Transform& RecycleRoot::Create(std::string name)
{
    SceneObject& root = SceneObject::Create(std::move(name));
    root.IsHidden = true;
    root.Add<KeepInScene>();
    // Whatever is parked below goes inactive with it.
    root.SetActive(false);
    return root.GetTransform();
}
}
