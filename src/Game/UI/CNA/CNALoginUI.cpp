/*
 * Checks the login form and hands it to the save manager, then goes to the home state if the login
 * succeeds. A failed check or login shows a tip and leaves the dialog open.
 */
#include "Game/UI/CNA/CNALoginUI.h"

#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/CNA/LegalLinks.h"

namespace Game
{
namespace
{
constexpr auto ACCOUNT_NAME_KEY = "USER";
}

void CNALoginUI::View::OnCreate()
{
    DialogView::OnCreate();
    _user.SetText(PlayerPrefsManager::Instance().GetString(ACCOUNT_NAME_KEY));
    _toggle.SetOn(true);
    BindLegalLinks(Dialog().Child("bot"));
    UIHelper::SetOnClick(Dialog().Child("bot/Button"), [this] { Submit(); });
}

void CNALoginUI::View::Submit()
{
    // A reference to the field's text, but bind_front stores its own copy, so OnLogin gets the
    // name that was sent even if the field changes meanwhile.
    const std::string& user = _user.GetText();
    if (!_toggle.IsOn())
        ShowTips("LOGIN_TOGGLE_TIPS");
    else if (user.empty())
        ShowTips("LOGIN_ACCOUNT_INPUT");
    else if (_pass.GetText().empty())
        ShowTips("LOGIN_PASSWORD_INPUT");
    else
        SaveManager::Instance().FakerLogin(user, _pass.GetText(), std::bind_front(&View::OnLogin, this, user));
}

void CNALoginUI::View::OnLogin(const std::string& user, bool success)
{
    if (!success)
        return ShowTips("LOGIN_ERROR_TIPS");

    // Written only after a success, so a rejected name never replaces the remembered one, which
    // OnCreate fills in.
    PlayerPrefsManager::Instance().SaveString(ACCOUNT_NAME_KEY, user);
    PlayerPrefsManager::Instance().Save();
    _pass.SetText("");
    Close();
    FSMManager::Instance().ChangeTo<StateHome>({"Level"});
}
}
