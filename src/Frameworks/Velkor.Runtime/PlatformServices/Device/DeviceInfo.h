#pragma once

#include "Engine/Native/NativeObject.h"

namespace Velkor::PlatformServices::Android
{
/// The device's identifiers. Each is kept once the native side has given one that is not empty.
class DeviceInfo
{
public:
    static constexpr auto CLSNAME = "com.tollmere.framework.DeviceInfo";
    static constexpr auto GET_UNIVERSE_UNIQUE_IDENTIFIER = "getUniverseUniqueIdentifier";
    static constexpr auto GET_ADVERTISING_IDENTIFIER = "getAdvertisingIdentifier";
    static constexpr auto GET_VENDOR_IDENTIFIER = "getVendorIdentifier";
    static constexpr auto GET_SERVICE_STATUS = "getServiceStatus";

    [[nodiscard]] static const Engine::NativeObject& Instance();

    [[nodiscard]] static std::string GetUniverseUniqueIdentifier();
    [[nodiscard]] static std::string GetAdvertisingIdentifier();
    [[nodiscard]] static std::string GetVendorIdentifier();

    /// A negative status s reads as -100 s.
    [[nodiscard]] static int GetServiceStatus();

private:
    static std::string Cached(std::string& identifier, const char* method);

    static inline std::string _uniqueIdentifier;
    static inline std::string _advertisingIdentifier;
    static inline std::string _vendorIdentifier;
};
}
