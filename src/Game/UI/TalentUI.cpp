/*
 * Shows the talent tree as a list with one row for each level, and the hero's attack numbers as
 * base value plus talents. OnShow builds the whole list and then subscribes to talent changes; a
 * change updates the numbers and the rows in view without a rebuild. Levels count from 1 but rows
 * from 0, so level 4 is row 3.
 */
#include "Game/UI/TalentUI.h"

#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/TalentGroupCell.h"
#include "Gameconfig/logic.pb.h"
#include "Gameconfig/talent.pb.h"

namespace Game
{
namespace
{
constexpr int HERO_TYPE = 2;
constexpr int STEP_PICK_TALENT = 2;

/// What the player's talents add to one attribute.
int TalentBonus(Const attribute)
{
    // Points for other attributes are skipped, so a player without a matching talent gets 0, and
    // matching points of 5 and 10 give 15.
    int sum = 0;
    for (const pb::Talent& talent : Role().GetTalents())
        if (const auto& point = DataManager::Instance().GetTalentPoint(talent.index()); point.attributes() == attribute)
            sum += point.arg();
    return sum;
}
}

void TalentUI::OnShow(const Args& /*args*/)
{
    GetView<View>()->Refresh();
    _events.Add<TalentChangeEvent>(this, &TalentUI::OnTalentChange);
}

void TalentUI::OnTalentChange(const TalentChangeEvent& event)
{
    GetView<View>()->RefreshVisible(event.IsNew, event.Level);
}

void TalentUI::View::OnCreate()
{
    _list.SampleChildren();
    _list.Bind<GroupCell, int>("item", [](int, GroupCell& cell, int level) { cell.Refresh(level); });
}

void TalentUI::View::Refresh()
{
    _list.Clear();
    for (int level = 1; level <= DataManager::Instance().GetTalentTreeCount(); ++level)
        _list.Add("item", level);
    _list.Goto(Role().GetCurrentTalentLevel() - 1, 0);

    if (Role().GetLastingGuide() == Guide::TALENT)
        ContinueGuide(Guide::TALENT, STEP_PICK_TALENT, _guidePos);
    RefreshHeroInfo();
}

void TalentUI::View::RefreshHeroInfo()
{
    const UnitBean& hero = DataManager::Instance().GetUnitConfig(HERO_TYPE);
    const auto show = [](Text& text, int base, Const attribute) {
        text.SetText(std::to_string(base + TalentBonus(attribute)));
    };
    show(_atk, hero.basephysicalatk(), Const::ATTR_PHYSICLE_ATK);
    show(_light, hero.baselightingatk(), Const::ATTR_LIGHTING_ATK);
    show(_poison, hero.basepoisonatk(), Const::ATTR_POISON_ATK);
    show(_ice, hero.baseiceatk(), Const::ATTR_ICE_ATK);
    show(_fire, hero.basefireatk(), Const::ATTR_FIRE_ATK);
}

void TalentUI::View::RefreshVisible(bool isNew, int level)
{
    RefreshHeroInfo();
    // Comes before the effects below, because an item's Refresh cancels a waiting flash and hides
    // a running one.
    _list.RefreshVisible();
    // Replacing an earlier choice opens no new level, so it needs no effects.
    if (!isNew)
        return;
    // After a first choice on level 3, row 4 becomes active, row 3 plays its effect and row 2 its
    // animation. The previous row is given the chosen level, not its own. Rows that are not shown
    // are skipped.
    if (GroupCell* next = Row(level + 1))
        next->Active(level + 1);
    if (GroupCell* row = Row(level))
        row->PlayEff(level);
    if (GroupCell* previous = Row(level - 1))
        previous->PlayAnimation(level);
}

TalentUI::GroupCell* TalentUI::View::Row(int level) const
{
    return _list.GetVisibleView<GroupCell>(level - 1);
}
}
