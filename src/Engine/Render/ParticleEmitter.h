#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Render/DrawList.h"

namespace Engine
{
class Fields;

/// Throws sprites and moves them, in the space of whatever shows it: a component in the world or one in the UI.
/// A `Vector2` named as a range holds the least and the greatest value, and each particle draws its own.
class ParticleEmitter
{
public:
    ParticleEmitter();

    /// Drops every particle and starts again with the burst.
    void Restart();
    void Step(float seconds);

    [[nodiscard]] int Count() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] Rect Bounds() const;

    /// `paint` applies on top of the emitter's own colours and finish.
    void Draw(DrawList& list, const Affine& placement, const Paint& paint = {}) const;

    void Describe(Fields& fields);

    AssetPtr<Sprite> Picture;
    Material Finish = Material::Default;
    std::vector<Color> Colors;  ///< Each particle takes one. White when there are none.

    int Burst = 0;       ///< Thrown at the start.
    float Rate = 0;      ///< Thrown each second.
    float Duration = 0;  ///< How long the rate lasts; for ever when 0.
    Vector2 Area{0};     ///< The size of the box in which particles start.

    Vector2 LifeRange{1};
    Vector2 SpeedRange{0};
    Vector2 AngleRange{0, 360};
    Vector2 SizeRange{1};  ///< The sprite's width.
    Vector2 SpinRange{0};  ///< Degrees a second.

    Vector2 Gravity{0};
    float Drag = 0;      ///< The rate at which speed dies away, per second.
    float EndScale = 1;  ///< What the size is multiplied by at the end of a life.
    float FadeIn = 0;    ///< These two are fractions of a life.
    float FadeOut = 0.5f;

private:
    struct Particle
    {
        Vector2 Position;
        Vector2 Velocity;
        float Size;
        float Spin;
        float Life;
        Color Tint;
        float Age = 0;
    };

    void Emit();
    [[nodiscard]] float Pick(Vector2 range) { return _random.Range(range.x, range.y); }
    [[nodiscard]] float SizeOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    RandomStream _random;
    float _elapsed = 0;
    float _owed = 0;  ///< Particles that are due and not yet thrown.
    bool _started = false;
};
}
