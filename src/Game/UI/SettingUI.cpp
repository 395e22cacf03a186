/*
 * Wires the settings dialog's controls once in `OnCreate`, and loads their state from the stored
 * preferences on each `Refresh`. A switch writes its flag and flushes at once, while the language
 * goes through `ChooseLanguage`, which also changes the language of the texts. The support badge
 * follows a platform event that is subscribed in `Refresh` and dropped in `OnClose`.
 */
#include "Game/UI/SettingUI.h"

#include "Engine/Core/Application.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Config.h"
#include "Game/Contact.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"

namespace Game
{
namespace
{
constexpr auto LANGUAGE_KEY = "LAN";

void SaveFlag(std::string_view key, bool value)
{
    PlayerPrefsManager::Instance().SaveBool(key, value);
    PlayerPrefsManager::Instance().Save();
}
}

void SettingUI::View::OnCreate()
{
    _dropdown.SetOptions({LocalizationManager::SUPPORT_LAN.begin(), LocalizationManager::SUPPORT_LAN.end()});
    _dropdown.OnValueChanged.Add([this](int language) { ChooseLanguage(language); });
    for (Option& option : _options)
        option.Switch.SetOnChange([key = option.Key](bool on) { SaveFlag(key, on); });

    UIHelper::SetOnClick(Dialog().Child("top/btn_close"), [this] { Close(); });
    UIHelper::SetOnClick(Dialog().Child("bot/Discord"), [this] { OpenCommunity(); });
    UIHelper::SetOnClick(Dialog().Child("bot/AIHelper"), [this] {
        Platform::ShowAIHelp("E001", "");
        OnUpdateAIHelpRedPoint();
    });
    _helperTips.SetActive(false);
}

void SettingUI::View::Refresh()
{
    // Removed first, so that a second `Refresh` without a close in between still leaves a single
    // subscription.
    Platform::OnUpdateAIHelpRedPoint.Remove(this);
    Platform::OnUpdateAIHelpRedPoint.Add(this, [this] { OnUpdateAIHelpRedPoint(); });

    const PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    _dropdown.SetValue(prefs.GetInt(LANGUAGE_KEY));
    // A setting that was never saved counts as on.
    for (Option& option : _options)
        option.Switch.SetValue(prefs.GetBool(option.Key, true));
    _discordRedPoint.SetActive(!Contact::HasVisitedCommunity());
    ShowUid();
}

void SettingUI::View::OnClose()
{
    Platform::OnUpdateAIHelpRedPoint.Remove(this);
}

void SettingUI::View::ChooseLanguage(int language) const
{
    PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    // Choosing the saved language again ends here, without a write or a reload of the texts.
    if (language == prefs.GetInt(LANGUAGE_KEY))
        return;
    prefs.SaveInt(LANGUAGE_KEY, language);
    LocalizationManager::Instance().SetLan(language);
    prefs.Save();
    // This line is composed in code, so it has to be built again in the new language.
    ShowUid();
}

void SettingUI::View::OpenCommunity() const
{
    _discordRedPoint.SetActive(false);
    SaveFlag(Contact::COMMUNITY_KEY, true);
    EventManager::Instance().Trigger<GotoDiscordEvent>();
    Application::OpenUrl(Config::DISCORD_URL());
}

void SettingUI::View::ShowUid() const
{
    _uidText.SetText(Localize("USER_ID", Role().GetUid()));
}

void SettingUI::View::OnUpdateAIHelpRedPoint() const
{
    _helperTips.SetActive(Contact::HasUnreadSupportMessages());
}

void SettingUI::OnClose()
{
    // The screen can be closed before it has a view, and then there is no subscription to drop.
    if (View* view = GetView<View>())
        view->OnClose();
}
}
