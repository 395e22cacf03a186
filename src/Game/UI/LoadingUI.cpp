/*
 * Drives the loading screen up to the first battle or the home state. OnStart registers for
 * LoadingEvent and OnShow starts the state machine's initialization; the increments add up in
 * _progress, which reaches the bar once OnResume has set _view. When the bar finishes, its
 * callback logs in, and the answer closes the screen and changes the state.
 */
#include "Game/UI/LoadingUI.h"

#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Contact.h"
#include "Game/Events/LoadingEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateBattle.h"
#include "Game/State/StateHome.h"

namespace Game
{
namespace
{
constexpr float BAR_SECONDS = 0.5f;
constexpr int FIRST_LEVEL = 1;
}

UIDescription LoadingUI::GetDescription() const
{
    return DescribeScreen("Loading", UILayer::Normal, {.IsFull = true});
}

void LoadingUI::OnStart(const Args& /*args*/)
{
    EventManager::Instance().Register<LoadingEvent>(this, &LoadingUI::OnProgressChange);
}

void LoadingUI::OnShow(const Args& /*args*/)
{
    FSMManager::Instance().PerformInitialization();
}

void LoadingUI::OnResume()
{
    _view = GetView<View>();
    RefreshBar();
}

void LoadingUI::OnClose()
{
    EventManager::Instance().Unregister<LoadingEvent>(this, &LoadingUI::OnProgressChange);
    if (_view)
        _view->StopListening();
}

void LoadingUI::OnProgressChange(const LoadingEvent& event)
{
    // Events carry increments, not totals. Those that come before _view is set still count, as the
    // sum is kept here and not in the bar.
    _progress += event.IncreaseProgress;
    RefreshBar();
}

void LoadingUI::RefreshBar() const
{
    if (_view)
        _view->Loading.SetProgress(_progress, BAR_SECONDS);
}

void LoadingUI::View::OnCreate()
{
    // Unread messages are not asked for here, so the badge waits for the platform's signal or a
    // tap on the support button.
    _badge.SetActive(false);
    UIHelper::SetOnClick(_support, [this] {
        Platform::ShowAIHelp("E001", "");
        OnUpdateAIHelpRedPoint();
    });
    Platform::OnUpdateAIHelpRedPoint.Add(this, [this] { OnUpdateAIHelpRedPoint(); });

    Loading.SetFinishCallback([this] { Login(); });
    Loading.SetText("Loading ...");
}

void LoadingUI::View::StopListening()
{
    Platform::OnUpdateAIHelpRedPoint.Remove(this);
}

void LoadingUI::View::OnUpdateAIHelpRedPoint() const
{
    _badge.SetActive(Contact::HasUnreadSupportMessages());
}

void LoadingUI::View::Login() const
{
    // Shown before the request goes out, so that support is within reach while the login is
    // pending.
    _support.SetActive(true);
    SaveManager::Instance().Login([this] {
        Role().GetMailList();
        Close();
        // The level is read only after the login has answered: level 1 goes straight into battle
        // on stage 1, any other to the home state's Level tab.
        if (Role().GetLevel() == FIRST_LEVEL)
            FSMManager::Instance().ChangeTo<StateBattle>({FIRST_LEVEL});
        else
            FSMManager::Instance().ChangeTo<StateHome>({"Level"});
    });
}
}
