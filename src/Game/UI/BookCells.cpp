/*
 * Fills the cells of the illustrated book and claims their rewards. Refresh stores the entry's
 * type, lets the subclass draw it through Show, and then sets the badge from the subclass's
 * IsRewarded. A tap claims the reward of the type that the cell holds at that moment.
 */
#include "Game/UI/BookCells.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/ItemLooks.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
BookUI::EntryView::EntryView(SceneObject& sceneObject, pb::IllType kind, std::string_view badgePath)
    : BaseCell(sceneObject), _badge(Child(badgePath))
{
    // The kind is fixed for the cell, but _type is read at the tap, so a cell refreshed with
    // another entry claims the right one. An entry already rewarded ignores the tap.
    UIHelper::SetOnClick(Child("btn"), [this, kind] {
        if (!IsRewarded())
            Role().RewardIllustration(kind, _type, {});
    });
}

void BookUI::EntryView::Refresh(int type)
{
    // Stored before Update, which looks up the reward by _type.
    _type = type;
    Show(type);
    Update();
}

void BookUI::EnemyItemView::Show(int type)
{
    ShowIcon(_icon, fmt::format("enemy_{}", type));

    const UnitBean& unit = DataManager::Instance().GetUnitConfig(type);
    // The order is that of the layout's rows: star_1 is physical and star_5 is fire.
    const std::array resistances = {unit.physicleresistance(), unit.lightingresistance(), unit.poisonresistance(),
                                    unit.iceresistance(), unit.fireresistance()};
    // A resistance of 650 gives two stars, so stars 1 and 2 of its row are shown and star 3 is
    // hidden.
    for (int row = 1; row <= std::ssize(resistances); ++row)
        for (int star = 1; star <= MAX_STARS; ++star)
            Child(fmt::format("star_{}/{}", row, star)).SetActive(star <= GetStarCount(resistances[row - 1]));

    for (int line = 1; line <= MAX_SKILLS; ++line)
    {
        // Lines count from 1 and skills from 0. A line past the end of the list gets 0, which
        // hides it, and skills after the third are not shown.
        const int skill = line <= unit.skill_size() ? unit.skill(line - 1) : 0;
        Text& text = Child<Text>(fmt::format("skills/text{}", line));
        text.SetActive(skill != 0);
        if (skill != 0)
            text.SetText(Localize(fmt::format("SKILL_DES_{}", skill)));
    }
    Child("skills/none").SetActive(unit.skill().empty());
}

bool BookUI::EnemyItemView::IsRewarded(int type) const
{
    return Role().IsEnemyBookReward(type);
}

void BookUI::SkillItemView::Show(int type)
{
    _skillItem.SetInfo(type);
    _name.SetText(DataManager::Instance().GetSkillName(type));
    _desc.SetText(DataManager::Instance().GetSkillDesc(type));
}

bool BookUI::SkillItemView::IsRewarded(int type) const
{
    return Role().IsSkillBookReward(type);
}

void BookUI::FishItemView::Show(int type)
{
    ShowIcon(_icon, FishIconName(type));
    _name.SetText(ItemName(type));
}

bool BookUI::FishItemView::IsRewarded(int type) const
{
    return Role().IsFishBookReward(type);
}
}
