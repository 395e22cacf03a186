#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{
/// A change spread over game time. It belongs to a scene object, runs even while that is inactive, and ends with it.
///
///     Tween::Scale(dialog, Vector3(1), 0.5f).SetEase(Ease::OutCubic).OnComplete(done);
///
/// A tween takes its first step in the engine's next tween pass. Movements start from wherever the object is when the
/// delay is over, and the last step gives exactly the end value.
class Tween final : public Referable
{
public:
    static constexpr int FOREVER = -1;

    /// Any component stands for its object.
    static Tween& Value(const Component& owner, float from, float to, float seconds, std::function<void(float)> set);

    static Tween& Move(Transform& target, const Vector3& position, float seconds);
    static Tween& MoveLocal(Transform& target, const Vector3& position, float seconds);
    static Tween& Scale(Transform& target, const Vector3& scale, float seconds);

    /// To a local rotation, the short way round.
    static Tween& Rotate(Transform& target, float degrees, float seconds);
    static Tween& RotateBy(Transform& target, float degrees, float seconds);

    /// Stops every tween of the object where it is, without completing it.
    static void Cancel(const Component& owner);
    [[nodiscard]] static bool IsTweening(const Component& owner);

    Tween& SetEase(Ease ease);  ///< Linear unless set.
    Tween& SetDelay(float seconds);
    Tween& Loop(int times = FOREVER);

    /// There and back again, each way taking the whole duration.
    Tween& PingPong(int times = 1);
    Tween& OnComplete(Action onComplete);

    /// Makes a sequence: `next`, which this returns, waits until this tween has completed.
    Tween& Then(Tween& next);

private:
    friend class Application;

    /// Applies the eased fraction of the way.
    using Setter = std::function<void(float)>;

    Tween(const Component& owner, float seconds, std::function<Setter()> begin);

    static Tween& Start(const Component& owner, float seconds, std::function<Setter()> begin);
    static void UpdateAll();

    [[nodiscard]] bool IsLive() const { return !_ended && _owner; }
    void Advance(float seconds);
    void End();

    Ref<SceneObject> _owner;
    std::function<Setter()> _begin;
    Setter _set;
    Action _onComplete;
    Ref<Tween> _next;
    Ease _ease = Ease::Linear;
    float _duration;
    float _delay = 0;
    float _elapsed = 0;  ///< Within the current pass.
    int _passesLeft = 1;
    bool _pingPong = false;
    bool _returning = false;
    bool _waiting = false;
    bool _ended = false;
};
}
