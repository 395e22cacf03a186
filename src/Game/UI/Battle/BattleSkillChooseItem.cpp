/*
 * Fills one card of the skill choice with a name, a description, icons and a look for either a new
 * skill or an upgrade. SetInfo stores the type and the callback, lets ShowLook decide by level,
 * and picks the icons by what kind of type it is. A click on the card's visible button hands the
 * stored type to the callback.
 */
#include "Game/UI/Battle/BattleSkillChooseItem.h"

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Game/Battle/Logic/SkillOffer.h"
#include "Game/Data/DataManager.h"
#include "Game/UI/Screens.h"

namespace Game
{
namespace
{
// Both numbers select an entry in the card's sprite list and in its color list, so the two lists
// must keep the same order.
constexpr int UPGRADE_LOOK = 1;
constexpr int NEW_SKILL_LOOK = 2;
}

BattleSkillChooseItem::BattleSkillChooseItem(SceneObject& sceneObject)
    : BaseBehaviour(sceneObject), _skillItem(Child("Skillicon").Owner()),
      _attrSkillIcon(Child<SpriteList>("Skillicon/streng"))
{
    // ShowLook shows one of these buttons at a time, and both do the same. The type and callback
    // are read at the click, so wiring them once serves every later SetInfo.
    for (const char* button : {"Button1", "Button2"})
        UIHelper::SetOnClick(Child(button), [this] { Invoke(_onSelected, _skillType); });
}

void BattleSkillChooseItem::SetInfo(int type, int level, std::function<void(int type)> callback)
{
    _onSelected = std::move(callback);
    _skillType = type;
    ShowLook(level);

    const DataManager& data = DataManager::Instance();
    Child<Text>("name").SetText(data.GetSkillName(type));
    if (data.IsSkillAttr(type))
    {
        const SkillattrBean& upgrade = data.GetSkillAttr(type);
        Child<Text>("desc").SetText(data.GetSkillDesc(type, upgrade.printarg()));
        // An upgrade is drawn with its parent skill's icon, as it has no group icon of its own
        // here.
        ShowIcons(upgrade.parent(), upgrade.iconmodifier());
    }
    else
    {
        Child<Text>("desc").SetText(data.GetSkillDesc(type));
        ShowIcons(type, 0);
    }
}

// Level 0 means a new skill. An upgrade of a skill at level 2 shows 2 and 3; for a new skill the
// texts are set too, but stay hidden with their parent `up`.
void BattleSkillChooseItem::ShowLook(int level) const
{
    const bool isNew = level == 0;
    const int look = isNew ? NEW_SKILL_LOOK : UPGRADE_LOOK;
    Child<SpriteList>("rare_bg").Use(look);
    Child<ColorList>("rare_bg/rare").Use(look);
    Child("new").SetActive(isNew);
    Child("Button2").SetActive(isNew);
    Child("Button1").SetActive(!isNew);
    Child("up").SetActive(!isNew);
    Child<Text>("up/level1").SetText(Localize("LV_X", level));
    Child<Text>("up/level2").SetText(Localize("LV_X", level + 1));
}

// A modifier above COMBINATION is itself a skill group, and its icon is shown beside that of
// `group`. A smaller positive one selects the badge on the single icon, and 0 hides the badge.
void BattleSkillChooseItem::ShowIcons(int group, int iconModifier)
{
    const bool combines = iconModifier > SkillOffer::COMBINATION;
    _skillItem.SetActive(!combines);
    Child("icon_more").SetActive(combines);
    if (combines)
    {
        BattleSkillItem::ShowSkillIcon(Child<Image>("icon_more/skill1"), group);
        BattleSkillItem::ShowSkillIcon(Child<Image>("icon_more/skill2"), iconModifier);
        return;
    }
    _skillItem.SetInfo(group);
    _attrSkillIcon.Use(iconModifier);
    _attrSkillIcon.SetActive(iconModifier > 0);
}
}
