#pragma once

#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Transform.h"

#include <functional>
#include <list>

namespace Engine
{
/// A component that takes part in every frame while it is running.
class Script : public Component
{
public:
    /// Stepped once a frame for as long as it returns true.
    using Routine = std::function<bool()>;

    /// The first step runs at once, each later one in a later frame.
    void StartRoutine(Routine routine);

protected:
    virtual void OnStart() {}  ///< Once, before the first `OnUpdate`.
    virtual void OnUpdate() {}
    virtual void OnAnimate() {}  ///< After every update and tween, before any late update.
    virtual void OnLateUpdate() {}
    virtual void OnPause(bool /*paused*/) {}

    void OnRunningChanged() override;

private:
    friend class Application;

    struct RunningRoutine
    {
        Routine Step;
        int64_t StartFrame;
    };

    static void UpdateAll();
    static void AnimateAll();
    static void LateUpdateAll();
    static void PauseAll(bool paused);

    void StartOnce();
    void StepRoutines();

    Roster<Script>::Seat _seat;
    std::list<RunningRoutine> _routines;
    bool _started = false;
};
}
