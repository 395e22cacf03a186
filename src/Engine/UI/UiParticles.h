#pragma once

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/UI/Graphic.h"

namespace Engine
{
/// Particles among the graphics of a canvas. They start afresh each time it is enabled.
class UiParticles final : public Graphic
{
public:
    ParticleEmitter Emitter;

    UiParticles() { RaycastTarget = false; }

    void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Emitter.Restart(); }
    void OnAnimate() override;
};
}
