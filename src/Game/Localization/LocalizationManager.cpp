/*
 * Holds both translations of each key in one map and chooses between them at lookup, so a change
 * of language needs no reload. The sole instance makes itself the provider for the localization
 * components when it is first asked for. `Init` fills the map through `Load`, and `GetText` passes
 * the chosen translation to `CompositeFormat`.
 */
#include "Game/Localization/LocalizationManager.h"

#include "Components/LanChangeEvent.h"
#include "Components/LocalizationSceneObject.h"
#include "Components/LocalizationSprite.h"
#include "Components/LocalizationText.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Common.h"
#include "Game/Data/PlayerPrefsManager.h"

#include "Gametext/Common_text.pb.h"

namespace Game::Localization
{
LocalizationManager& LocalizationManager::Instance()
{
    static LocalizationManager instance;
    return instance;
}

LocalizationManager::LocalizationManager()
{
    LocalizationText::TextProvide = this;
    LocalizationSprite::LanProvide = this;
    LocalizationSceneObject::LanProvide = this;
}

void LocalizationManager::Init(std::function<void()> callback)
{
    _texts.clear();
    Data::LoadTableFiles("Text", [this, callback = std::move(callback)](const auto& files) {
        // The texts are in place before the callback runs, so it may already look them up.
        Load(files);
        if (callback)
            callback();
    });
    SetLan(PlayerPrefsManager::Instance().GetInt("LAN", 0));
}

void LocalizationManager::Load(const std::vector<Data::TableFile>& files)
{
    _texts.clear();
    for (const Data::TableFile& file : files)
    {
        Gametext::LocalizationWarpBean table;
        if (!table.ParseFromString(file.Bytes))
            throw Error("The text table {} is damaged", file.Key);

        for (const Gametext::LocalizationBean& row : table.localizationarray())
        {
            // `try_emplace` leaves an existing entry alone and reports false. As the map spans all
            // the files, a key may not recur in another table either.
            if (!_texts.try_emplace(row.key(), row.en(), row.cn()).second)
                throw Error("The text {} occurs twice", row.key());
        }
    }
}

void LocalizationManager::Dispose()
{
    _texts.clear();
}

void LocalizationManager::SetLan(int value)
{
    // The new value is stored before the event, so a listener that calls `GetLan` gets the new
    // language.
    if (std::exchange(_value, value) != value)
        EventManager::Instance().Trigger<LanChangeEvent>();
}

std::string LocalizationManager::GetText(std::string_view key, std::span<const FormatArg> args) const
{
    const auto found = _texts.find(key);
    if (found == _texts.end())
    {
        Log::Error("[{}] not define!", key);
        return {};
    }
    return CompositeFormat(_value == 0 ? found->second.English : found->second.Chinese, args);
}
}
