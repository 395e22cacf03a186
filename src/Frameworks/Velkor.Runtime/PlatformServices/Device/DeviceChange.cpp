/*
 * Polls screen size and device orientation at intervals of `CheckDelay` and signals changes
 * against the values stored last, which `OnStart` first sets.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Device/DeviceChange.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/NativeBridge.h"

namespace Velkor
{
void DeviceChange::OnStart()
{
    _resolution = Screen::Size();
    _orientation = NativeBridge::Device().Orientation;
}

void DeviceChange::OnUpdate()
{
    if (Time::RealElapsed() < _nextCheck)
        return;
    _nextCheck = Time::RealElapsed() + CheckDelay;

    // `exchange` stores the new size and gives back the old one for the comparison.
    if (std::exchange(_resolution, Screen::Size()) != Screen::Size())
        OnResolutionChange(_resolution);

    const DeviceOrientation now = NativeBridge::Device().Orientation;
    const bool isLandscape = now == DeviceOrientation::LandscapeLeft || now == DeviceOrientation::LandscapeRight;
    // The landscape test comes first, so portrait is never stored here: left, portrait, left
    // signals nothing, but left, portrait, right signals once.
    if (isLandscape && std::exchange(_orientation, now) != now)
        OnOrientationChange(now);
}
}
