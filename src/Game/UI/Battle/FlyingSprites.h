#pragma once

#include "Game/UI/ResAniUI.h"

namespace Game
{
/// Pooled copies of one sprite, which fly to one target.
class FlyingSprites
{
public:
    /// Copies of `sample` fly under `stage`, and wait under `cache`.
    FlyingSprites(const Transform& sample, const Transform& target, Transform& stage, Transform& cache)
        : _sample(sample), _target(target), _stage(stage), _cache(cache)
    {
    }

    void Launch(const Vector3& from, float seconds);
    void Update();
    void ParkAll();

private:
    using Sprites = std::vector<std::unique_ptr<ResAniUI::AniItem>>;

    void Park(Sprites::iterator sprite);

    const Transform& _sample;
    const Transform& _target;
    Transform& _stage;
    Transform& _cache;
    Sprites _flying;
    Sprites _idle;
};
}
