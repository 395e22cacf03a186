#include "LocalDevice/Device.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Guid.h"
#include "LocalDevice/Handlers.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <sys/utsname.h>
#include <unistd.h>

namespace LocalDevice
{
namespace
{
constexpr size_t GUID_LENGTH = 36;

/// The identifier that a file holds, in any case, after a byte-order mark and with white space around it. Empty when
/// it holds none.
std::string IdentifierIn(std::string_view text)
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);

    std::string identifier(text);
    std::ranges::transform(identifier, identifier.begin(), [](unsigned char c) { return std::tolower(c); });
    if (identifier.size() != GUID_LENGTH || identifier.find_first_not_of("0123456789abcdef-") != identifier.npos)
        return {};
    return identifier;
}

std::string NewIdentifier(const std::filesystem::path& file)
{
    std::string identifier = NewGuid();
    WriteFileAtomically(file, identifier);
    return identifier;
}

/// The key to the player's account, of which the server keeps only a hash: a file that holds no identifier is never
/// replaced, since the account would be lost.
std::string AccountIdentifier(const std::filesystem::path& file)
{
    std::optional<std::string> text;
    ReadOrSetAside(file, [&](const std::string& bytes) { text = bytes; });
    if (!text)
        return NewIdentifier(file);
    std::string identifier = IdentifierIn(*text);
    if (identifier.empty())
        throw Error("Cannot use {}: it holds no device id, which is the only key to the player's account, so it is "
                    "left as it is",
                    file.string());
    return identifier;
}

/// An identifier that is the key to nothing: a damaged one is set aside and replaced.
std::string SharedIdentifier(const std::filesystem::path& file)
{
    std::string identifier;
    ReadOrSetAside(file, [&](const std::string& text) {
        identifier = IdentifierIn(text);
        if (identifier.empty())
            throw Error("It holds no identifier, so this device gets a new one");
    });
    return identifier.empty() ? NewIdentifier(file) : identifier;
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
        .UniqueIdentifier = AccountIdentifier(dataFolder / "device-id"),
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
    add("DeviceInfo", DeviceInfo(SharedIdentifier(dataFolder / "vendor-id")));
}

std::shared_ptr<NativePeer> Device::OpenClass(std::string_view name)
{
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}
}
