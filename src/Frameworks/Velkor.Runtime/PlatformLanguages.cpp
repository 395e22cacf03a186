#include "Engine/Core/Ranges.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Velkor
{
namespace
{
constexpr auto LANGUAGE_KEY = "!SETTINGS_USER_LAN";

/// The system languages that go by their own code.
constexpr std::string_view SYSTEM_LANGUAGES[] = {
    "af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu", "fi", "fo", "fr", "he", "hu", "id",
    "is", "it", "ja", "ko", "lt", "lv", "nl", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "th", "tr", "uk", "vi"};

struct LanguageNames
{
    std::string_view Lang, Full, AIHelp;
};

constexpr LanguageNames LANGUAGE_NAMES[] = {
    {"en", "english", "en"},
    {"cn", "simplified chinese", "zh_CN"},
    {"zh", "traditional chinese", "zh_TW"},
    {"kr", "korean", "ko"},
    {"jp", "japanese", "ja"},
    {"fr", "french", "fr"},
    {"de", "german", "de"},
    {"ru", "russian", "ru"},
    {"my", "english", "ms_MY"},
    {"id", "english", "id"},
    {"vi", "english", "vi"},
    {"th", "english", "th"},
    {"es", "english", "es"},
    {"it", "english", "it"},
    {"tr", "english", "tr"},
    {"ar", "english", "ar"},
    {"pt", "english", "pt"},
};

const LanguageNames& NamesOf(std::string_view lang)
{
    const auto* found = std::ranges::find(LANGUAGE_NAMES, lang, &LanguageNames::Lang);
    return found == std::end(LANGUAGE_NAMES) ? LANGUAGE_NAMES[0] : *found;
}

bool IsJapaneseBuild()
{
    return Envs::BundleIdentifier().find("jp") != std::string::npos;
}
}

std::string Platform::Lan()
{
    std::string stored = SettingsStore::GetString(LANGUAGE_KEY);
    const Languages& supported = SupportedLanguage();
    if (Contains(supported, stored))
        return stored;

    std::string lan = DeviceLanToGameLan(DeviceLan());
    if (!Contains(supported, lan))
        lan = supported.empty() ? PrimaryLanguage : supported.front();
    if (stored.empty())
        SetLan(lan);
    return lan;
}

void Platform::SetLan(const std::string& lan)
{
    SettingsStore::SetString(LANGUAGE_KEY, lan);
    SettingsStore::Save();
}

const Platform::Languages& Platform::SupportedLanguage()
{
    return IsJapaneseBuild() ? SupportedLanguage_jp : SupportedLanguage_en;
}

const Platform::Languages& Platform::PendingSupportLanguage()
{
    return IsJapaneseBuild() ? PendingSupportLanguage_jp : PendingSupportLanguage_en;
}

std::string Platform::DeviceLanToGameLan(const std::string& lan)
{
    if (lan == "ko")
        return "kr";
    return lan == "ja" ? "jp" : lan;
}

std::string Platform::GetLanguageIdentifier(std::string_view locale)
{
    const std::string_view language = locale.substr(0, locale.find('_'));
    if (language == "zh")
        return locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO" ? "zh" : "cn";
    if (language == "nb" || language == "nn")
        return "no";
    return std::string(Contains(SYSTEM_LANGUAGES, language) ? language : PrimaryLanguage);
}

std::string Platform::GetFullLanguageName(std::string_view lang)
{
    return std::string(NamesOf(lang).Full);
}

std::string Platform::GetAIHelpLanguageName(std::string_view lang)
{
    return std::string(NamesOf(lang).AIHelp);
}
}
