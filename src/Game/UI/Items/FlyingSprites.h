#pragma once

#include "Game/UI/Items/AniItem.h"

namespace Game
{
/// Pooled sprites of one look, which fly to one target. They fly under `stage`, and wait under `cache`.
class FlyingSprites
{
public:
    static constexpr float OFFSET = 50;  ///< How far a scattered start may lie from its point, on each axis.

    using Maker = std::function<SceneObject&()>;

    FlyingSprites(Maker make, const Transform& target, Transform& stage, Transform& cache);

    /// The sprites are copies of `sample`.
    FlyingSprites(const Transform& sample, const Transform& target, Transform& stage, Transform& cache);

    void Launch(const Vector3& from, float seconds, bool shrinks = false);
    void Scatter(const Vector3& around, int count, float seconds);

    /// A sprite that has arrived stays at the target until it is parked.
    void Update() const;
    void ParkArrived();
    void ParkAll();

private:
    using Sprites = std::vector<std::unique_ptr<AniItem>>;

    void Park(Sprites::iterator sprite);

    Maker _make;
    const Transform& _target;
    Transform& _stage;
    Transform& _cache;
    Sprites _flying;
    Sprites _idle;
};
}
