#include "LocalDevice/Device.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Guid.h"
#include "LocalDevice/Handlers.h"

#include <cstring>
#include <sys/utsname.h>
#include <unistd.h>

namespace LocalDevice
{
namespace
{
constexpr size_t GUID_LENGTH = 36;

std::string KeptIdentifier(const std::filesystem::path& file)
{
    std::string identifier;
    ReadOrSetAside(file, [&](std::string text) {
        text.erase(text.find_last_not_of(" \r\n") + 1);
        if (text.size() != GUID_LENGTH || text.find_first_not_of("0123456789abcdef-") != text.npos)
            throw Error("It holds no identifier, so this device gets a new one");
        // Copied by range: GCC 12 warns falsely about moving a string whose length it has just checked.
        identifier.assign(text.begin(), text.end());
    });
    if (identifier.empty())
    {
        identifier = NewGuid();
        WriteFileAtomically(file, identifier);
    }
    return identifier;
}

std::string DesktopLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "en";
}

DeviceFacts DesktopFacts(const std::filesystem::path& dataFolder)
{
    utsname system{};
    uname(&system);
    return {
        .UniqueIdentifier = KeptIdentifier(dataFolder / "device-id"),
        .Model = fmt::format("Desktop ({})", system.machine),
        .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .Locale = DesktopLocale(),
        .MemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .Dpi = 96,
    };
}
}

Device::Device(const std::filesystem::path& dataFolder) : _facts(DesktopFacts(dataFolder))
{
    const auto add = [this](const std::string& name, Methods methods) {
        _classes["com.tollmere.framework." + name] = std::make_shared<NativeClass>(name, std::move(methods));
    };
    add("utils.NativeUtils", NativeUtils(_facts.Locale));
    add("ui.UiHandler", UiHandler());
    add("sns.GameServiceHandler", GameServiceHandler());
    add("billing.BillingHandler", BillingHandler(dataFolder / "store.json"));
    add("notification.NotificationHandler", NotificationHandler());
    add("webview.WebViewHandler", WebViewHandler());
    add("fs.FsHandler", FsHandler());
    add("ApplicationLifecycle", ApplicationLifecycle());
    // These identifiers are for sharing, so they must not be the device's own: that one is the key to the player's
    // account.
    add("DeviceInfo", DeviceInfo(KeptIdentifier(dataFolder / "vendor-id")));
}

std::shared_ptr<NativePeer> Device::OpenClass(std::string_view name)
{
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}
}
