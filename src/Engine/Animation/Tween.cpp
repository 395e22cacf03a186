/*
 * Holds all tweens in one list and moves them on once a frame. A tween first uses up its delay,
 * then asks its begin function for a setter, which captures the starting value at that moment, and
 * from then on feeds it eased fractions. Ending a tween only marks it; the update pass frees it at
 * its end, so callbacks may start or cancel tweens while others are being stepped. A successor
 * stays in the list but waits until its predecessor completes, and ends along with it when that is
 * cancelled.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"

namespace Engine
{
namespace
{
std::vector<std::unique_ptr<Tween>> tweens;

/// Gives what begins a tween of one of a transform's vectors.
template <class Getter>
auto Towards(Transform& target, const Vector3& to, Getter get, void (Transform::*set)(const Vector3&))
{
    // The tween ends with the object, so the reference never dangles.
    return [&target, to, get, set] {
        // The start is read when the delay is over, not when the tween is made. At 1 the target is
        // set as given, free of rounding.
        return [&target, to, set, from = Vector3((target.*get)())](float t) {
            (target.*set)(t == 1 ? to : Lerp(from, to, t));
        };
    };
}
}

Tween::Tween(const Component& owner, float seconds, std::function<Setter()> begin)
    : _owner(owner.Owner()), _begin(std::move(begin)), _duration(seconds)
{
}

Tween& Tween::Value(const Component& owner, float from, float to, float seconds, std::function<void(float)> set)
{
    return Start(owner, seconds, [from, to, set = std::move(set)] {
        return [from, to, set](float t) { set(std::lerp(from, to, t)); };
    });
}

Tween& Tween::Move(Transform& target, const Vector3& position, float seconds)
{
    return Start(target, seconds, Towards(target, position, &Transform::Position, &Transform::SetPosition));
}

Tween& Tween::MoveLocal(Transform& target, const Vector3& position, float seconds)
{
    return Start(target, seconds, Towards(target, position, &Transform::LocalPosition, &Transform::SetLocalPosition));
}

Tween& Tween::Scale(Transform& target, const Vector3& scale, float seconds)
{
    return Start(target, seconds, Towards(target, scale, &Transform::LocalScale, &Transform::SetLocalScale));
}

Tween& Tween::Rotate(Transform& target, float degrees, float seconds)
{
    return Start(target, seconds, [&target, degrees] {
        // From 350 to 10 degrees the difference of -340 becomes a turn of 20. The setter counts
        // back from the target, so it starts at 10 - 20 = -10, which is the same as 350, and ends
        // on exactly 10.
        const float turn = WrapDegrees(degrees - target.LocalRotation() + 180) - 180;
        return [&target, degrees, turn](float t) { target.SetLocalRotation(degrees - turn * (1 - t)); };
    });
}

Tween& Tween::RotateBy(Transform& target, float degrees, float seconds)
{
    return Start(target, seconds, [&target, degrees] {
        // Nothing is wrapped here, so the turn may exceed a full circle.
        return
            [&target, degrees, from = target.LocalRotation()](float t) { target.SetLocalRotation(from + degrees * t); };
    });
}

void Tween::Cancel(const Component& owner)
{
    // Successors end too, even those that belong to other objects.
    for (const auto& tween : tweens)
        if (tween->_owner.Get() == &owner.Owner())
            tween->End();
}

bool Tween::IsTweening(const Component& owner)
{
    // Tweens still in their delay or waiting for a predecessor count as well.
    return std::ranges::any_of(tweens,
                               [&](const auto& tween) { return tween->IsLive() && &*tween->_owner == &owner.Owner(); });
}

Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    _delay = seconds;
    return *this;
}

Tween& Tween::Loop(int times)
{
    _passesLeft = times;
    return *this;
}

Tween& Tween::PingPong(int times)
{
    _pingPong = true;
    // Counts passes, not round trips: once there and back is 2 passes, which ends at the starting
    // value.
    return Loop(times == FOREVER ? FOREVER : 2 * times);
}

Tween& Tween::OnComplete(Action onComplete)
{
    _onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::Then(Tween& next)
{
    // Returning the successor lets `a.Then(b).Then(c)` run the three in order.
    _next = next;
    next._waiting = true;
    return next;
}

Tween& Tween::Start(const Component& owner, float seconds, std::function<Setter()> begin)
{
    return *tweens.emplace_back(new Tween(owner, seconds, std::move(begin)));
}

void Tween::UpdateAll()
{
    // Tweens that a callback starts wait for the next frame, and so does the successor of one that completes now.
    std::vector<Tween*> due;
    // The list may grow while callbacks run. The tweens themselves stay put, so these plain
    // pointers hold until the ended ones are freed below.
    for (const auto& tween : tweens)
    {
        if (!tween->_owner)
            tween->End();
        else if (!tween->_waiting)
            due.push_back(tween.get());
    }
    for (Tween* tween : due)
    {
        try
        {
            // A callback earlier in this pass may have ended this tween or destroyed its object.
            if (tween->IsLive())
                tween->Advance(Time::DeltaTime());
        }
        catch (const std::exception& exception)
        {
            ReportUncaught(exception);
            // One failing tween ends with its successors, and the others still get their step.
            tween->End();
        }
    }

    // What their callbacks hold may start or cancel tweens as it is freed, so the list is whole again by then.
    std::vector<std::unique_ptr<Tween>> ended;
    for (auto& tween : tweens)
        if (tween->_ended)
            ended.push_back(std::move(tween));
    std::erase(tweens, nullptr);
}

void Tween::Advance(float seconds)
{
    // Time left over from the delay counts towards the movement: a delay of 0.3 in a step of 0.5
    // leaves 0.2.
    const float waited = std::min(_delay, seconds);
    _delay -= waited;
    if (_delay > 0)
        return;
    if (!_set)
        _set = _begin();

    _elapsed += seconds - waited;
    // A long step may finish several passes. With a duration of 1, 2.5 elapsed and 3 passes left,
    // two are taken off, leaving 0.5 in the last. `FOREVER` never counts down to 1, so without the
    // check for a duration of 0 this would not end.
    while (_duration > 0 && _elapsed >= _duration && _passesLeft != 1)
    {
        _elapsed -= _duration;
        _returning = _pingPong && !_returning;
        if (_passesLeft != FOREVER)
            --_passesLeft;
    }

    // A duration of 0 completes here at once, whatever the number of passes, which also avoids
    // dividing by it.
    const bool complete = _elapsed >= _duration;
    const float t = complete ? 1 : _elapsed / _duration;
    _set(Eased(_ease, _returning ? 1 - t : t));

    // The setter may have cancelled this tween.
    if (!complete || _ended)
        return;
    // Marked before the callback runs, so that cancelling from there no longer reaches the
    // successor through this tween.
    _ended = true;
    if (_next)
        _next->_waiting = false;
    Invoke(std::move(_onComplete));
}

void Tween::End()
{
    // The exchange makes a second call do nothing, so a chain is walked only once.
    if (!std::exchange(_ended, true) && _next)
        _next->End();
}
}
