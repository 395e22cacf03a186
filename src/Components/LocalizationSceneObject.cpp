/*
 * Switches a list of objects so that just the one at the current language's index is active.
 */
#include "Components/LocalizationSceneObject.h"

#include "Components/ILanProvide.h"
#include "Engine/Scene/Fields.h"

namespace Velkor
{
void LocalizationSceneObject::Describe(Fields& fields)
{
    LocalizationComponent::Describe(fields);
    fields("objs", Objs);
}

void LocalizationSceneObject::Refresh()
{
    if (!LanProvide)
        return;

    const int language = LanProvide->GetLan();
    // Checked before the loop, which would otherwise switch every object off.
    if (language < 0 || language >= std::ssize(Objs))
        return;

    for (int i = 0; i < std::ssize(Objs); ++i)
        Objs[i]->SetActive(i == language);
}
}
