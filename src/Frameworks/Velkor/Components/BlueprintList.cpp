/*
 * Makes scene copies of the template that a key picks, and rejects a list in which an item has no
 * template.
 */
#include "Frameworks/Velkor/Components/BlueprintList.h"

namespace Velkor
{
SceneObject* BlueprintList::Instantiate(const VariantKey& key, Transform* parent, bool instantiateInWorldSpace) const
{
    const BlueprintPair* item = Pick(key);
    if (!item)
        return nullptr;
    if (!instantiateInWorldSpace)
        return &item->Blueprint->Instantiate(parent);
    // This copy starts without a parent and is moved under `parent` afterwards.
    SceneObject& copy = item->Blueprint->Instantiate();
    copy.GetTransform().SetParent(parent, true);
    return &copy;
}

void BlueprintList::Validate() const
{
    for (const BlueprintPair& item : Items)
        if (!item.Blueprint)
            throw Error("The item \"{}\" has no blueprint", item.Name);
}
}
