/*
 * Adds the mask's one setting to the fields of its base.
 */
#include "Engine/UI/Mask.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void Mask::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("showsGraphic", ShowsGraphic);
}
}
