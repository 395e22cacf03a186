/*
 * Moves sprites between two lists, so that finished copies are flown again instead of built anew.
 * Launch takes one from _idle, Update steps those in _flying, and Park brings them back; a sprite
 * is owned by one list at a time.
 */
#include "Game/UI/Battle/FlyingSprites.h"

namespace Game
{
void FlyingSprites::Launch(const Vector3& from, float seconds)
{
    // A new copy is made only when none is waiting, so the pool grows to the largest number in
    // flight at once.
    if (_idle.empty())
        _idle.push_back(std::make_unique<ResAniUI::AniItem>(_sample.Owner().Instantiate(&_cache)));
    ResAniUI::AniItem& sprite = *_flying.emplace_back(std::move(_idle.back()));
    _idle.pop_back();

    sprite.GetTransform().SetParent(&_stage);
    sprite.GetTransform().SetPosition(from);
    sprite.SetActive(true);
    sprite.Start(_target.Position(), seconds, false);
}

void FlyingSprites::Update()
{
    // Goes backwards because Park erases: when sprite 1 of 0 to 2 is parked, sprite 2 slides into
    // its slot, but it has already been stepped.
    for (auto i = std::ssize(_flying) - 1; i >= 0; --i)
    {
        _flying[i]->Update();
        if (_flying[i]->IsDone())
            Park(_flying.begin() + i);
    }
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
    // Moved out before the erase, which would otherwise destroy the sprite with its slot.
    _idle.push_back(std::move(*sprite));
    _flying.erase(sprite);
}
}
