#pragma once

#include "Engine/Core/Time.h"
#include "Game/Common.h"

namespace Game
{
/// Game time that passes only while its view is stepped.
class Countdown
{
public:
    void Start(float seconds)
    {
        _time = 0;
        _lifetime = seconds;
    }

    /// Call it once a frame. True in the one frame in which the time is exceeded.
    [[nodiscard]] bool RunsOut()
    {
        if (_time < 0)
            return false;
        _time += Time::DeltaTime();
        if (_time <= _lifetime)
            return false;
        _time = STOPPED;
        return true;
    }

private:
    static constexpr float STOPPED = -1;

    float _time = STOPPED;
    float _lifetime = 0;
};
}
