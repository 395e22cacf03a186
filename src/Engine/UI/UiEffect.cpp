/*
 * Multiplies a tint by its own and keeps the stronger grey, so greys do not add up when effects
 * are applied in turn.
 */
#include "Engine/UI/UiEffect.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void UiEffect::Apply(Color& tint, float& grey) const
{
    tint = tint * Tint;
    grey = std::max(grey, Clamp01(Grey));
}

void UiEffect::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("grey", Grey)("color", Tint)("children", AffectsChildren);
}
}
