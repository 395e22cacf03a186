/*
 * Keeps a pool of sprites and launches them at one target. Launch moves a sprite from `_idle` to
 * `_flying`, Update steps it, and parking moves it back, so a sprite rests in just one of the two
 * lists. The owner must call both Update and ParkArrived, as neither calls the other.
 */
#include "Game/UI/Items/FlyingSprites.h"

#include "Engine/Core/Random.h"

namespace Game
{
FlyingSprites::FlyingSprites(Maker make, const Transform& target, Transform& stage, Transform& cache)
    : _make(std::move(make)), _target(target), _stage(stage), _cache(cache)
{
}

// The maker holds `sample` and `stage` by reference, so both must outlive this object.
FlyingSprites::FlyingSprites(const Transform& sample, const Transform& target, Transform& stage, Transform& cache)
    : FlyingSprites([&sample, &stage]() -> SceneObject& { return sample.Owner().Instantiate(&stage); }, target, stage,
                    cache)
{
}

void FlyingSprites::Launch(const Vector3& from, float seconds, bool shrinks)
{
    // A new sprite is made only when none waits, so the pool grows to the most that were out at
    // once.
    if (_idle.empty())
        _idle.push_back(std::make_unique<AniItem>(_make()));
    AniItem& sprite = *_flying.emplace_back(std::move(_idle.back()));
    _idle.pop_back();

    sprite.GetTransform().SetParent(&_stage);
    // Undoes the shrinking of an earlier flight.
    sprite.GetTransform().SetLocalScale(1);
    sprite.GetTransform().SetPosition(from);
    sprite.SetActive(true);
    sprite.Start(_target.Position(), seconds, shrinks);
}

void FlyingSprites::Scatter(const Vector3& around, int count, float seconds)
{
    for (int i = 0; i < count; ++i)
        Launch(around + Vector3{Random::Range(-OFFSET, OFFSET), Random::Range(-OFFSET, OFFSET), 0}, seconds);
}

void FlyingSprites::Update() const
{
    for (const std::unique_ptr<AniItem>& sprite : _flying)
        sprite->Update();
}

void FlyingSprites::ParkArrived()
{
    // Backwards, since Park erases the entry: those still to be visited keep their index.
    for (auto i = std::ssize(_flying) - 1; i >= 0; --i)
        if (_flying[i]->IsDone())
            Park(_flying.begin() + i);
}

void FlyingSprites::ParkAll()
{
    while (!_flying.empty())
        Park(_flying.end() - 1);
}

void FlyingSprites::Park(Sprites::iterator sprite)
{
    (*sprite)->Dispose();
    (*sprite)->GetTransform().SetParent(&_cache);
    _idle.push_back(std::move(*sprite));
    _flying.erase(sprite);
}
}
