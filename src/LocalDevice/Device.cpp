#include "LocalDevice/Device.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Guid.h"
#include "Engine/Text/Utf8.h"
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

/// A device id with white space around it is a small file.
constexpr size_t MOST_ID_FILE_BYTES = 4096;

/// Characters that an editor shows as nothing or as a plain space, and that are no part of an id or of the white space
/// around it.
struct Invisible
{
    char32_t Character;
    const char* Name;
};

constexpr Invisible INVISIBLE[] = {
    {U'\u00A0', "a no-break space"},     {U'\u00AD', "a soft hyphen"},           {U'\u2007', "a figure space"},
    {U'\u200B', "a zero-width space"},   {U'\u200C', "a zero-width non-joiner"}, {U'\u200D', "a zero-width joiner"},
    {U'\u200E', "a left-to-right mark"}, {U'\u200F', "a right-to-left mark"},    {U'\u202F', "a narrow no-break space"},
    {U'\u2060', "a word joiner"},        {U'\u3000', "an ideographic space"},    {U'\uFEFF', "a byte-order mark"},
};

/// Why a file that holds no identifier holds none, as far as a player could not see it.
std::string WhyNoIdentifier(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return "it starts with a UTF-16 byte-order mark: it was saved as UTF-16, not UTF-8";
    for (std::string_view rest = text; !rest.empty();)
    {
        const size_t at = text.size() - rest.size();
        const char32_t character = TakeCharacter(rest);
        if (character == U'\0')
            return fmt::format("it holds a NUL at byte {}", at);
        // A malformed byte reads as U+FFFD, which the file may also hold as such.
        if (character == U'\uFFFD' && !text.substr(at).starts_with("\uFFFD"))
            return fmt::format("it holds a byte, 0x{:02X}, that is not UTF-8, at byte {}",
                               static_cast<unsigned char>(text[at]), at);
        const Invisible* invisible = std::ranges::find(INVISIBLE, character, &Invisible::Character);
        // A byte-order mark at the start is allowed.
        if (invisible != std::end(INVISIBLE) && !(character == U'\uFEFF' && at == 0))
            return fmt::format("it holds an invisible character, U+{:04X} ({}), at byte {}",
                               static_cast<uint32_t>(character), invisible->Name, at);
    }
    return "it holds no device id";
}

/// The key to the player's account, of which the server keeps only a hash: a file that holds no identifier is never
/// replaced, since the account would be lost.
std::string AccountIdentifier(const std::filesystem::path& file)
{
    const auto refuse = [&file](const std::string& why) {
        return Error("Cannot use {}: {}. The device id is the only key to the player's account, so the file is left "
                     "as it is",
                     file.string(), why);
    };
    std::optional<std::string> text;
    const auto keep = [&text](const std::string& bytes) { text = bytes; };
    try
    {
        ReadOrSetAside(file, keep, MOST_ID_FILE_BYTES);
    }
    catch (const FileTooLarge&)
    {
        throw refuse(fmt::format("it holds more than {} bytes, far more than a device id", MOST_ID_FILE_BYTES));
    }
    if (!text)
        return NewIdentifier(file);
    std::string identifier = IdentifierIn(*text);
    if (identifier.empty())
        throw refuse(WhyNoIdentifier(*text));
    return identifier;
}

/// An identifier that is the key to nothing: a damaged one is set aside and replaced, and so is one far too large.
std::string SharedIdentifier(const std::filesystem::path& file)
{
    std::string identifier;
    const auto read = [&](const std::string& text) {
        identifier = IdentifierIn(text);
        if (identifier.empty())
            throw Error("It holds no identifier, so this device gets a new one");
    };
    try
    {
        ReadOrSetAside(file, read, MOST_ID_FILE_BYTES);
    }
    catch (const FileTooLarge&)
    {
        SetAside(file, fmt::format("It holds more than {} bytes, so this device gets a new one", MOST_ID_FILE_BYTES));
    }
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
