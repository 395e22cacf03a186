/*
 * Lets the player pick a bait and hands one piece of it to the caller's callback. Refresh lists
 * the stock, a tap goes to Select, and Confirm acts on the choice. The same button leads to the
 * stages when there is no bait, so its caption and state depend on the stock.
 */
#include "Game/UI/HeroFishBaitUI.h"

#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Items/GreyableButton.h"
#include "Game/UI/Items/ItemView.h"
#include "Gameconfig/fish.pb.h"

namespace Game
{
namespace
{
constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
}

std::string HeroFishBaitUI::FormatWait(int seconds)
{
    // Adding 59 before the division rounds up: 61 seconds show as 2 minutes, and 3599 as 60.
    if (seconds < HOUR)
        return fmt::format("{}{}", (seconds + MINUTE - 1) / MINUTE, Localize("MINUTE"));
    // Whole hours go without a decimal, so 7200 seconds show as 2, while 5400 show as 1.5.
    if (seconds % HOUR == 0)
        return fmt::format("{}{}", seconds / HOUR, Localize("HOUR"));
    return fmt::format("{:.1f}{}", static_cast<float>(seconds) / HOUR, Localize("HOUR"));
}

void HeroFishBaitUI::Choose(int baitType)
{
    pb::StItemElem bait;
    bait.set_itemtype(baitType);
    bait.set_count(1);
    // Has to run before Close, which drops the callback.
    Invoke(_onBaitSelected, bait);
    Close();
}

void HeroFishBaitUI::View::OnCreate()
{
    UIHelper::SetOnClick(_sureBtn, [this] { Confirm(); });
    _list.SampleChildren();
    _list.Bind<ItemView, pb::StItemElem>("Itemicon", [this](int, ItemView& cell, const pb::StItemElem& bait) {
        cell.SetOnClick([this](const pb::StItemElem& tapped) { Select(tapped.itemtype()); });
        cell.Refresh(bait, bait.itemtype() == _selected, /*enable=*/true);
    });
}

void HeroFishBaitUI::View::Refresh()
{
    const ItemList baits = Role().GetFishBaits();
    _emptyText.SetActive(baits.empty());
    _list.SetActive(!baits.empty());
    _list.Clear();
    // Clears the choice left from an earlier showing, and disables the button until a bait is
    // tapped.
    Select(0);

    _btnText.SetText(Localize(baits.empty() ? "GO_TO" : "SELECT"));
    // Select(0) has just disabled the button, but with no bait it must work, as it leads to the
    // stages.
    if (baits.empty())
        return SetUsable(_sureBtn, true);

    for (const pb::StItemElem& bait : baits)
        _list.Add("Itemicon", bait);
    _list.GotoTop();
}

void HeroFishBaitUI::View::Select(int baitType)
{
    _selected = baitType;
    SetUsable(_sureBtn, baitType != 0);
    // Cells read _selected only when they refresh, so the highlight would not move without this.
    _list.RefreshVisible();

    const auto* bait = DataManager::Instance().GetFishBait(baitType);
    _timeText.SetActive(bait != nullptr);
    if (bait)
        _timeText.SetText(Localize("SELECT_BAIT_TIME", FormatWait(bait->needtimesecondmin())));
}

void HeroFishBaitUI::View::Confirm()
{
    // The stock is read again because it may have changed since the list was filled.
    if (Role().GetFishBaits().empty())
        FSMManager::Instance().ChangeTo<StateHome>({"Level"});
    else if (_selected == 0)
        Refresh();  // Bait has arrived since the screen said that there was none.
    else
        static_cast<HeroFishBaitUI*>(Ui())->Choose(_selected);
}
}
