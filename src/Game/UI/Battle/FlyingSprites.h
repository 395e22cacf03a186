#pragma once

#include "Engine/Scene/Transform.h"
#include "Game/Common.h"

namespace Game
{
class AniItem;

/// Pooled copies of one sprite, which fly to one target.
class FlyingSprites
{
public:
    /// Copies of `sample` fly under `stage`, and wait under `cache`.
    FlyingSprites(const Transform& sample, const Transform& target, Transform& stage, Transform& cache);
    ~FlyingSprites();

    void Launch(const Vector3& from, float seconds);
    void Update();
    void ParkAll();

private:
    void Park(int index);

    const Transform& _sample;
    const Transform& _target;
    Transform& _stage;
    Transform& _cache;
    std::vector<std::unique_ptr<AniItem>> _flying;
    std::vector<std::unique_ptr<AniItem>> _idle;
};
}
