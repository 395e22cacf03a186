#pragma once

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Renderer.h"

namespace Engine
{
/// Particles in the world, which move with their object. They start afresh each time it is shown.
class ParticleRenderer final : public Renderer
{
public:
    static void StepAll();

    [[nodiscard]] Rect Bounds() const override;
    void Draw(DrawList& list, const Affine& view) const override;
    void Describe(Fields& fields) override;

    ParticleEmitter Emitter;

private:
    void OnRunningChanged() override;

    Roster<ParticleRenderer>::Seat _stepSeat;
};
}
