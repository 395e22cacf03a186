/*
 * Keeps game time and real time apart: at a scale of 0.5, a stall of 1 second adds 1/6 second to
 * game time.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Application.h"

#include <algorithm>

namespace Engine
{
std::chrono::system_clock::time_point Time::UtcNow()
{
    return Application::GetHost().Clock();
}

void Time::Advance(float realSeconds)
{
    _realDelta = realSeconds;
    _delta = std::min(realSeconds, MAX_DELTA) * _scale;
    _realElapsed += _realDelta;
    _elapsed += _delta;
    ++_frameCount;
}
}
