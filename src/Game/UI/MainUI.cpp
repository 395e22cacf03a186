/*
 * Opens the page that belongs to the chosen tab, and starts the tutorial's pointers at the tabs. A
 * change of tab reaches OnTabChange, which closes the old page and then either opens the new one
 * or changes the state. _currentUI holds the open page and _pointer the one guide still waiting
 * for its frame; closing the bar resets both. The guide methods go by the role's lasting guide,
 * and act only on the ones they know.
 */
#include "Game/UI/MainUI.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateFish.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Features.h"
#include "Game/UI/HeaderUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/ShopUI.h"
#include "Game/UI/TalentUI.h"

namespace Game
{
namespace
{
/// The sub-steps at which a guide leads to its tab, and on from it.
constexpr int STEP_TO_TAB = 1;
constexpr int STEP_ONWARDS = 4;

void ShowLocked(const std::string& tab)
{
    // A tab that no feature names is passed over without a message.
    if (const auto found = std::ranges::find(Features::ALL, tab, &Feature::Tab); found != Features::ALL.end())
        found->ShowLocked();
}
}

void MainUI::OnClose()
{
    if (View* view = GetView<View>())
        view->OnClose();
}

void MainUI::View::OnCreate()
{
    _bottomTab.SetOnChange([this](const std::string& tab) { OnTabChange(tab); });
    _bottomTab.SetOnLockClick(ShowLocked);
}

void MainUI::View::Refresh(const std::string& tab)
{
    _events.Add<TalentChangeEvent>(this, &View::OnTalentChange);
    _events.Add<BattlePetChangeEvent>(this, &View::OnBattlePetChange);
    _events.Add<GotoFishEvent>(this, &View::OnGotoFish);

    // Locks are brought up to date first, so that the selection meets the current ones.
    RefreshLocks();
    _bottomTab.Select(tab, true);
    // Has to follow Select, because it asks the bar for its current tab.
    PointAtLastingGuide();
}

void MainUI::View::OnClose()
{
    _events.Clear();
    _currentUI = nullptr;
    // A pointer still waiting would otherwise fire at the tabs of a bar that has closed.
    _pointer.Cancel();
}

void MainUI::View::RefreshLocks()
{
    for (const Feature& feature : Features::ALL)
        _bottomTab.SetLock(feature.Tab, !feature.IsOpen());
}

bool MainUI::View::GoToHomeState(const std::string& tabName)
{
    if (FSMManager::Instance().IsCurrent<StateHome>())
        return false;
    FSMManager::Instance().ChangeTo<StateHome>({tabName});
    return true;
}

void MainUI::View::OnTabChange(const std::string& tab)
{
    // The member is emptied before Close runs, so whatever closing sets off finds no page to close
    // a second time.
    if (BaseUI* page = std::exchange(_currentUI, nullptr))
        page->Close();

    // Fishing is a state, not a page. It is handled before GoToHomeState, which would otherwise
    // lead from another state into the home state.
    if (tab == "Fish")
        return FSMManager::Instance().ChangeTo<StateFish>();

    // Entering the state selects the tab again, which has opened its page by now.
    if (GoToHomeState(tab))
        return;

    // The pet page does without the header, which the other home tabs open again.
    if (tab == "Pet")
    {
        CloseUI<HeaderUI>();
        _currentUI = &OpenUI<PetUI>();
        return;
    }

    OpenUI<HeaderUI>();
    if (tab == "Level")
    {
        CloseUI<GuideUI>();
        _currentUI = &OpenUI<LevelSelectedUI>();
    }
    else if (tab == "Shop")
        _currentUI = &OpenUI<ShopUI>();
    else if (tab == "Talent")
        _currentUI = &OpenUI<TalentUI>();
}

void MainUI::View::PointAtLastingGuide()
{
    const int guide = Role().GetLastingGuide();
    const auto pointAt = [this, guide](Transform& tab) {
        // On its own tab the guide has gone on already: the page that the tab opened points at what comes next.
        if (_bottomTab.GetCurrent() == tab.Owner().Name)
            return;
        // The lambda runs after pointAt has returned, but &tab refers to the view's Transform
        // itself, not to the parameter.
        PointNextFrame([guide, &tab] { ContinueGuide(guide, STEP_TO_TAB, tab); });
    };
    switch (guide)
    {
    case Guide::FIRST_PET:
    case Guide::PET_LEVEL_UP: pointAt(_pet); break;
    case Guide::FREE_DRAW: pointAt(_shop); break;
    case Guide::TALENT: pointAt(_talent); break;
    default: break;
    }
}

void MainUI::View::OnTalentChange()
{
    if (Role().GetLastingGuide() != Guide::TALENT || Role().IsGuideFinish(Guide::BATTLE_AFTER_TALENT))
        return;
    // Cleared before the frame has passed, so a second talent change fails the test above and does
    // not start the guide again.
    Role().SetLastingGuide(0);
    PointNextFrame([this] { StartGuide(Guide::BATTLE_AFTER_TALENT, _level, STEP_ONWARDS); });
}

void MainUI::View::OnBattlePetChange()
{
    if (Role().GetLastingGuide() != Guide::FIRST_PET)
        return;
    Role().SetLastingGuide(0);
    PointNextFrame([this] { StartGuide(Guide::BATTLE_WITH_PET, _level); });
}

void MainUI::View::OnGotoFish()
{
    if (Role().GetLastingGuide() != Guide::PET_LEVEL_UP)
        return;
    // Unlike the two handlers above, this clears the lasting guide inside the callback. If the
    // pointer is cancelled first, the guide lasts, and the next Refresh can point at its tab
    // again.
    PointNextFrame([this] {
        ContinueGuide(Guide::PET_LEVEL_UP, STEP_ONWARDS, _fish);
        Role().SetLastingGuide(0);
    });
}

void MainUI::View::PointNextFrame(Action point)
{
    // Only one pointer waits at a time; the latest replaces the one before it.
    _pointer.Cancel();
    _pointer = AsyncManager::Instance().WaitFrame(1, std::move(point));
}
}
