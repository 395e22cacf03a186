/*
 * Simulates particles and draws them as sprites. Step moves the living, throws those that are due
 * and then removes the expired; Draw and Bounds only read the result. Restart clears the state but
 * lets the random stream run on, so a second run differs from the first.
 */
#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
// Raised before use, so the first emitter gets seed 1 and each later one another seed.
uint64_t nextSeed = 0;

/// Rises from 0 to 1 as `progress` reaches `length`.
float Ramp(float progress, float length)
{
    // A length of 0 skips the division and gives 1, which means no fade.
    return progress < length ? progress / length : 1;
}
}

ParticleEmitter::ParticleEmitter() : _random(++nextSeed) {}

void ParticleEmitter::Restart()
{
    _particles.clear();
    _elapsed = 0;
    _owed = 0;
    _started = false;
}

void ParticleEmitter::Step(float seconds)
{
    // An exponential makes the loss of speed by drag alone the same whether a time passes in one
    // step or in several.
    const float damping = std::exp(-Drag * seconds);
    for (Particle& particle : _particles)
    {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + Gravity * seconds) * damping;
        particle.Position += particle.Velocity * seconds;
    }

    // The burst is added only in the first step after construction or Restart.
    if (!std::exchange(_started, true))
        _owed += static_cast<float>(Burst);
    // Counts only the part of the step within the duration: with Duration 1, 0.9 elapsed and a
    // step of 0.25, the rate runs for 0.1 seconds.
    _owed += Rate * (Duration > 0 ? std::clamp(Duration - _elapsed, 0.0f, seconds) : seconds);
    _elapsed += seconds;
    // The fraction carries over: 2.5 owed throws two and leaves 0.5, so low rates work at short
    // steps.
    for (; _owed >= 1; --_owed)
        Emit();

    // Coming last, this also removes new particles with a life of 0, so Draw and SizeOf never
    // divide by it.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

Rect ParticleEmitter::Bounds() const
{
    Rect bounds;
    for (const Particle& particle : _particles)
        bounds = bounds.Union({particle.Position - SizeOf(particle) / 2, particle.Position + SizeOf(particle) / 2});
    return bounds;
}

void ParticleEmitter::Draw(DrawList& list, const Affine& placement, const Paint& paint) const
{
    if (!Picture)
        return;

    const Paint own = Paint::Of(Finish, paint.Tint);
    // The stronger effect wins, so the caller's paint can add to the emitter's finish but not
    // weaken it.
    Paint shown{{}, std::max(own.Grey, paint.Grey), std::max(own.Flash, paint.Flash), own.Additive || paint.Additive};
    for (const Particle& particle : _particles)
    {
        const float progress = particle.Age / particle.Life;
        shown.Tint = own.Tint * particle.Tint;
        shown.Tint.A *= Ramp(progress, FadeIn) * Ramp(1 - progress, FadeOut);

        // One factor for both axes keeps the sprite's proportions: a size of 2 with a sprite 4
        // wide gives 0.5.
        const Vector2 scale(SizeOf(particle) / Picture->Size.x);
        list.AddSprite(*Picture, placement * Affine::Place(particle.Position, particle.Spin * particle.Age, scale),
                       shown);
    }
}

void ParticleEmitter::Describe(Fields& fields)
{
    fields("sprite", Picture)("material", Finish)("colors", Colors);
    fields("burst", Burst)("rate", Rate)("duration", Duration)("area", Area);
    fields("life", LifeRange)("speed", SpeedRange)("angle", AngleRange)("size", SizeRange)("spin", SpinRange);
    fields("gravity", Gravity)("drag", Drag)("endScale", EndScale)("fadeIn", FadeIn)("fadeOut", FadeOut);
}

void ParticleEmitter::Emit()
{
    const Vector2 heading = Direction(Pick(AngleRange));
    _particles.push_back({
        .Position = Area * Vector2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
        .Velocity = heading * Pick(SpeedRange),
        .Size = Pick(SizeRange),
        .Spin = Pick(SpinRange),
        .Life = Pick(LifeRange),
        .Tint = Colors.empty() ? Color::WHITE : Colors[_random.Range(0, static_cast<int>(Colors.size()))],
    });
}

float ParticleEmitter::SizeOf(const Particle& particle) const
{
    return particle.Size * Lerp(1.0f, EndScale, particle.Age / particle.Life);
}
}
