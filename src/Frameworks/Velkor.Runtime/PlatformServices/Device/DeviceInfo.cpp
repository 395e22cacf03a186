/*
 * Asks a Java class for the device's identifiers and service status, keeping the identifiers in
 * static fields but asking for the status afresh on each call.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Device/DeviceInfo.h"

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"

namespace Velkor::PlatformServices::Android
{
const NativeObject& DeviceInfo::Instance()
{
    // The class is looked up on first use and kept for later calls.
    static const NativeObject javaClass = AndroidUtils::GetClass(CLSNAME);
    return javaClass;
}

std::string DeviceInfo::GetUniverseUniqueIdentifier()
{
    return Cached(_uniqueIdentifier, GET_UNIVERSE_UNIQUE_IDENTIFIER);
}

std::string DeviceInfo::GetAdvertisingIdentifier()
{
    return Cached(_advertisingIdentifier, GET_ADVERTISING_IDENTIFIER);
}

std::string DeviceInfo::GetVendorIdentifier()
{
    return Cached(_vendorIdentifier, GET_VENDOR_IDENTIFIER);
}

int DeviceInfo::GetServiceStatus()
{
    const int status = Instance().Call<int>(GET_SERVICE_STATUS);
    // A status of 3 stays 3, while -2 becomes 200.
    return status >= 0 ? status : -100 * status;
}

std::string DeviceInfo::Cached(std::string& identifier, const char* method)
{
    // `identifier` refers to the static field itself. An empty answer leaves it empty, so the next
    // call asks Java again.
    if (identifier.empty())
        identifier = Instance().Call<std::string>(method);
    return identifier;
}
}
