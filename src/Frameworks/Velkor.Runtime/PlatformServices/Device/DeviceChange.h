#pragma once

#include "Engine/Native/NativeSide.h"
#include "Engine/Scene/Script.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Watches the screen's size and the device's orientation.
class DeviceChange final : public Script
{
public:
    static constexpr float CheckDelay = 0.5f;  ///< In seconds.

    static inline Signal<Vector2> OnResolutionChange;
    static inline Signal<DeviceOrientation> OnOrientationChange;  ///< Only for a turn to another landscape side.

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector2 _resolution{0};
    DeviceOrientation _orientation = DeviceOrientation::Unknown;
    float _nextCheck = 0;
};
}
