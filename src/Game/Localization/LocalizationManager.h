#pragma once

#include "Components/ILanProvide.h"
#include "Components/ITextProvide.h"
#include "Game/Data/TableFile.h"

#include <array>
#include <functional>
#include <map>

namespace Game::Localization
{
/// Every text that a player reads, by key, in the current language.
class LocalizationManager final : public Velkor::ITextProvide, public Velkor::ILanProvide
{
public:
    /// The languages' own names, by language value.
    static constexpr std::array<std::string_view, 2> SUPPORT_LAN = {"English", "中文"};

    static LocalizationManager& Instance();

    /// Takes up the stored language at once, then loads the archive "Text" and calls back.
    void Init(std::function<void()> callback);
    /// Replaces every text by those of the serialised tables. Throws when a key occurs twice.
    void Load(const std::vector<Data::TableFile>& files);
    void Dispose();

    /// 0 is English, anything else Chinese. A change raises LanChangeEvent.
    void SetLan(int value);
    int GetLan() const override { return _value; }

    /// An unknown key is logged as an error and reads as empty.
    std::string GetText(std::string_view key, std::span<const FormatArg> args) const override;

    /// `GetText("LEVEL_FORMAT", level, name)`.
    std::string GetText(std::string_view key, const std::convertible_to<FormatArg> auto&... args) const
    {
        return GetText(key, std::array<FormatArg, sizeof...(args)>{args...});
    }

private:
    struct Translations
    {
        std::string English;
        std::string Chinese;
    };

    LocalizationManager();

    std::map<std::string, Translations, std::less<>> _texts;
    int _value = 0;
};
}

namespace Game
{
using Localization::LocalizationManager;
}
