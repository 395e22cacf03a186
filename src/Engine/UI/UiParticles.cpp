#include "Engine/UI/UiParticles.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
void UiParticles::Draw(DrawList& list, const Affine& placement, const Paint& paint)
{
    Emitter.Draw(list, placement, paint);
}

void UiParticles::Describe(Fields& fields)
{
    // The emitter comes first, so that "material" is its own.
    Emitter.Describe(fields);
    Graphic::Describe(fields);
}

void UiParticles::OnAnimate()
{
    Emitter.Step(Time::DeltaTime());
}
}
