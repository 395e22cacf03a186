/*
 * Ties a particle emitter to an object in the world. StepAll advances the emitters by the frame's
 * time, while Bounds and Draw take their results through the object's transform.
 */
#include "Engine/Render/ParticleRenderer.h"

#include "Engine/Core/Time.h"

namespace Engine
{
void ParticleRenderer::StepAll()
{
    Roster<ParticleRenderer>::ForEach([](ParticleRenderer& particles) { particles.Emitter.Step(Time::DeltaTime()); });
}

Rect ParticleRenderer::Bounds() const
{
    return GetTransform().LocalToWorld().Bounds(Emitter.Bounds());
}

void ParticleRenderer::Draw(DrawList& list, const Affine& view) const
{
    Emitter.Draw(list, view * GetTransform().LocalToWorld());
}

void ParticleRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    Emitter.Describe(fields);
}

void ParticleRenderer::OnRunningChanged()
{
    Renderer::OnRunningChanged();
    _stepSeat.Hold(*this, IsRunning());
    // Runs on stopping as well as starting, so no particles are kept meanwhile.
    Emitter.Restart();
}
}
