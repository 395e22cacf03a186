/*
 * Flies a sprite along a random curve, a step per Update. Start takes the present position as the
 * beginning, so the sprite must be placed first; the curve then exists until Dispose, and without
 * it Update does nothing.
 */
#include "Game/UI/Items/AniItem.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace Game
{
void AniItem::Start(const Vector3& pos, float time, bool scale)
{
    const Vector3 start = GetTransform().Position();
    const float distance = glm::distance(start, pos);
    // At no distance the direction is zero, which avoids a division by zero, and both control
    // points fall on the start.
    const Vector3 along = distance > 0.00001f ? (pos - start) / distance : Vector3(0);
    const Vector3 across(along.y, -along.x, 0);
    const auto controlPoint = [&](float from, float to, float bend) {
        const float share = Random::Range(from, to);
        return start + along * distance * share + across * Random::Range(-bend, bend);
    };
    const Vector3 first = controlPoint(-0.5f, 0.5f, OFFSET);
    const Vector3 second = controlPoint(0.5f, 1, OFFSET / 2);

    _bezierCurve.emplace(start, pos, first, second);
    _time = 0;
    _maxLifeTime = time;
    _scale = scale;
}

void AniItem::Update()
{
    if (!_bezierCurve)
        return;
    _time += Time::DeltaTime();
    const float progress = _time / _maxLifeTime;
    // The curve goes but `_time` stays, so IsDone remains true.
    if (progress > 1)
        return Dispose();

    GetTransform().SetPosition(_bezierCurve->GetPoint(progress));
    if (_scale)
        GetTransform().SetLocalScale(1 - progress / 2);
}
}
