/*
 * Runs the book's three tabs, each a Page with its panel, list and badge. OnCreate binds the cell
 * types and the tab handler before OnShow selects a tab; the handler then fetches what the player
 * has seen and how many entries exist, and Show fills the list. Closing the book lets the battle
 * go on.
 */
#include "Game/UI/BookUI.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/BattleControls.h"
#include "Game/UI/BookCells.h"

namespace Game
{
// The tab's name is part of both paths, so it must match the layout and the names tested in
// OnTabChange. Panel is declared before List, whose initialiser searches it.
BookUI::View::Page::Page(View& view, const std::string& tab)
    : Panel(view.Dialog().Child("panels/" + tab)), List(view.RegisterView<ListView>(Panel.Child("bot/list"))),
      RedPoint(view.Dialog().Child("top/tabs/" + tab + "/badge"))
{
}

// Can be defined here because OnCreate below is what instantiates it, with the cell types that
// BookCells.h completes.
template <class Entry, class Lock>
void BookUI::View::Page::Bind()
{
    List.SampleChildren();
    List.Bind<Entry, int>("item", [](int, Entry& cell, int type) { cell.Refresh(type); });
    List.Bind<Lock>("lock", {});
}

void BookUI::View::OnCreate()
{
    _enemies.Bind<EnemyItemView, EnemyLockItemView>();
    _skills.Bind<SkillItemView, SkillLockItemView>();
    _fishes.Bind<FishItemView, FishLockItemView>();
    _tabView.SetOnChange([this](const std::string& tab) { OnTabChange(tab); });
    UIHelper::SetOnClick(Dialog().Child("top/btn_close"), [this] { Close(); });
}

void BookUI::View::OnUpdate()
{
    // Polled, so a tab's badge goes out after its last reward is claimed without the list being
    // rebuilt.
    _enemies.RedPoint.SetActive(Role().HasNoRewardEnemyIll());
    _skills.RedPoint.SetActive(Role().HasNoRewardSkillIll());
    _fishes.RedPoint.SetActive(Role().HasNoRewardFishIll());
}

void BookUI::View::OnTabChange(const std::string& tab)
{
    const DataManager& data = DataManager::Instance();
    // An unknown name matches no branch and leaves the current page as it is.
    if (tab == "monster")
        Show(_enemies, Role().GetEnemyBookInfo(), data.GetEnemyCount());
    else if (tab == "skill")
        Show(_skills, Role().GetSkillBookInfo(), static_cast<int>(data.GetEnableSkills().size()));
    else if (tab == "fishing")
        Show(_fishes, Role().GetFishBoolInfo(), data.GetFishCount());
}

void BookUI::View::Show(const Page& page, const std::vector<int>& seen, int total)
{
    // Compares addresses, so the page must be one of the three members and not a copy.
    for (const Page* other : {&_enemies, &_skills, &_fishes})
        other->Panel.SetActive(other == &page);

    page.List.Clear();
    for (const int type : seen)
        page.List.Add("item", type);
    // Pads the list with locked cells: 4 seen out of 10 adds six. If the seen entries reach the
    // total, none is added.
    while (page.List.Count() < total)
        page.List.Add("lock");
    page.List.GotoTop();
}

void BookUI::OnClose()
{
    // Ends the pause that BattleUI raised before it opened the book.
    RaiseBattleEvent(BattleEvent::Op::Continue);
}
}
