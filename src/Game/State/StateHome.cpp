/*
 * Loads the icon archive before the home state reports itself prepared, opens the home screens on
 * entry, and closes the canvas manager's screens on exit.
 */
#include "Game/State/StateHome.h"

#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Game/State/Preparation.h"
#include "Game/UI/HeaderUI.h"
#include "Game/UI/MainBgUI.h"
#include "Game/UI/MainUI.h"

namespace Game
{
namespace
{
constexpr float HOME_LOADING_SHARE = 0.3f;
}

void StateHome::OnPerformInitialization(Action callback)
{
    ABManager::Instance().LoadABAsync("UIIcons",
                                      [callback](ABItem&) { FinishPreparation(HOME_LOADING_SHARE, callback); });
}

void StateHome::OnEnter(const Args& args)
{
    OpenUI<MainBgUI>();
    OpenUI<HeaderUI>();
    // Only this screen receives the state's arguments, and with them the requested tab.
    OpenUI<MainUI>(args);
}

void StateHome::OnExit()
{
    CanvasManager::Instance().CloseAll();
}
}
