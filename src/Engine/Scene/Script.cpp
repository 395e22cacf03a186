/*
 * Runs the scripts in the order in which they began to run. Both update passes call StartOnce, so
 * a script that begins between them is started before its first late update.
 */
#include "Engine/Scene/Script.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"

namespace Engine
{
void Script::StartRoutine(Routine routine)
{
    if (routine())
        _routines.push_back({std::move(routine), Time::FrameCount()});
}

void Script::OnRunningChanged()
{
    _seat.Hold(*this, IsRunning());
}

void Script::UpdateAll()
{
    Roster<Script>::ForEach([](Script& script) {
        script.StartOnce();
        // Tested after StartOnce, since OnStart may have switched the script off.
        if (script.IsRunning())
            Guarded([&] { script.OnUpdate(); });
        script.StepRoutines();
    });
}

void Script::AnimateAll()
{
    Roster<Script>::ForEach([](Script& script) { Guarded([&] { script.OnAnimate(); }); });
}

void Script::LateUpdateAll()
{
    Roster<Script>::ForEach([](Script& script) {
        script.StartOnce();
        if (script.IsRunning())
            Guarded([&] { script.OnLateUpdate(); });
    });
}

void Script::PauseAll(bool paused)
{
    Roster<Script>::ForEach([paused](Script& script) { Guarded([&] { script.OnPause(paused); }); });
}

void Script::StartOnce()
{
    if (!std::exchange(_started, true))
        Guarded([this] { OnStart(); });
}

void Script::StepRoutines()
{
    for (auto routine = _routines.begin(); routine != _routines.end();)
    {
        // A routine begun this frame has had its first step in StartRoutine and is kept without
        // another. Otherwise `goesOn` stays false unless the step returns true, and the routine is
        // erased.
        bool goesOn = routine->StartFrame == Time::FrameCount();
        if (!goesOn)
            Guarded([&] { goesOn = routine->Step(); });
        routine = goesOn ? std::next(routine) : _routines.erase(routine);
    }
}
}
