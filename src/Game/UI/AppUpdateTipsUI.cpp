/*
 * Describes a masked dialog and wires its button to open the store page.
 */
#include "Game/UI/AppUpdateTipsUI.h"

#include "Engine/Core/Application.h"
#include "Game/Save/SaveManager.h"

namespace Game
{
UIDescription AppUpdateTipsUI::GetDescription() const
{
    return DescribeScreen("AppUpdateTips", UILayer::Dialog, {.BlackMask = true});
}

void AppUpdateTipsUI::View::OnCreate()
{
    // The address is read from the client save at each click, not when the dialog is created.
    UIHelper::SetOnClick(Dialog().Child("Button"),
                         [] { Application::OpenUrl(SaveManager::Instance().Client().AppStoreAddr); });
}
}
