/*
 * Registers the fade and touch settings that CanvasPainter and EventSystem read.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void CanvasGroup::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("alpha", Alpha)("blocksRaycasts", BlocksRaycasts);
}
}
