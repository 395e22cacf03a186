/*
 * Sends typed or preset commands to the server through the player's record. Both buttons go
 * through SendAdmin, which reopens the header and the main screen and closes the console on
 * success, and leaves it open on failure.
 */
#include "Game/UI/GameDebugUI.h"

#include "Engine/Core/Application.h"
#include "Engine/UI/InputField.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/HeaderUI.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/TipsUI.h"

namespace Game
{
void GameDebugUI::View::OnCreate()
{
    _uid.SetText(fmt::format("UID:{}", Role().GetUid()));
    UIHelper::SetOnClick(Child("bg/Send"), [this] {
        if (const std::string& command = Child<InputField>("bg/Input").GetText(); !command.empty())
            SendAdmin(command);
    });
    // The local preferences are cleared at once, without waiting to hear whether the server
    // accepted the command.
    UIHelper::SetOnClick(Child("bg/Clean"), [this] {
        SendAdmin(Application::Setting("cleanCommand"));
        PlayerPrefsManager::Instance().Clean();
    });
    UIHelper::SetOnClick(Child("bg/Close"), [this] { Close(); });
}

void GameDebugUI::View::SendAdmin(const std::string& text)
{
    Role().Admin(text, [this](bool success) {
        if (!success)
            return;
        OpenUI<TipsUI>({"success"});
        OpenUI<HeaderUI>();
        OpenUI<MainUI>({"Level"});
        Close();
    });
}
}
