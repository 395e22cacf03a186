#pragma once

#include "Engine/Native/NativeObject.h"

namespace Engine
{
enum class RuntimePlatform
{
    Android,
    IOS,
    MacOS,
    Windows,
    Web,
};

enum class DeviceOrientation
{
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

/// What the device says of itself.
struct DeviceFacts
{
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::string UniqueIdentifier;
    std::string Model;
    std::string OperatingSystem;
    std::string Locale;  ///< Such as "en_GB" or "zh_TW".
    int MemoryMegabytes = 0;
    float Dpi = 0;
    DeviceOrientation Orientation = DeviceOrientation::Portrait;
    bool IsKeyboardVisible = false;
};

/// The far end of the native bridge, which the host supplies. It answers through `NativeBridge::Post`.
class NativeSide
{
public:
    virtual ~NativeSide() = default;

    /// Null when there is no class of that name.
    [[nodiscard]] virtual std::shared_ptr<NativePeer> OpenClass(std::string_view name) = 0;

    [[nodiscard]] virtual const DeviceFacts& Facts() const = 0;
};
}
