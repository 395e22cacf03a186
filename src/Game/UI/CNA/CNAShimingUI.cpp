/*
 * Sends the name and number for verification once both fields are filled; the first empty one gets
 * a tip instead.
 */
#include "Game/UI/CNA/CNAShimingUI.h"

#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"

namespace Game
{
void CNAShimingUI::View::OnCreate()
{
    DialogView::OnCreate();
    UIHelper::SetOnClick(Dialog().Child("bot/Button"), [this] { Submit(); });
}

void CNAShimingUI::View::Submit()
{
    if (_user.GetText().empty())
        return ShowTips("IDCARD_VERIFY_NAME_TIPS");
    if (_number.GetText().empty())
        return ShowTips("IDCARD_VERIFY_NUMBER_TIPS");

    // Only a success closes the form, so after a failure the player can correct the entries and
    // submit again.
    Role().IDCardAuth(_user.GetText(), _number.GetText(), [this](bool success) {
        if (success)
            Close();
    });
}
}
