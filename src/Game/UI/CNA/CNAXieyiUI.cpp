/*
 * Wires the terms dialog: one button quits the application, the other records the consent and
 * carries on with the start-up.
 */
#include "Game/UI/CNA/CNAXieyiUI.h"

#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/UI/CNA/LegalLinks.h"

namespace Game
{
void CNAXieyiUI::View::OnCreate()
{
    DialogView::OnCreate();
    BindLegalLinks(Dialog());
    UIHelper::SetOnClick(Dialog().Child("Button"), Application::Quit);
    UIHelper::SetOnClick(Dialog().Child("Button3"), [this] {
        // Saved before initialisation goes on, so the consent is already stored when that code
        // runs.
        PlayerPrefsManager::Instance().SaveBool("IS_AGREE", true);
        PlayerPrefsManager::Instance().Save();
        Close();
        FSMManager::Instance().PerformInitialization();
    });
}
}
