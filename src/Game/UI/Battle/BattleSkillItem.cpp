/*
 * Draws a skill slot either from a live skill or from a bare group number. SetSkill and SetInfo
 * both go through Show, which derives every visible part from the group and the optional live
 * skill. Show also remembers the last group and level, so that repeated calls with the same skill
 * skip the sprite and text work.
 */
#include "Game/UI/Battle/BattleSkillItem.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Components/RaycastArea.h"
#include "Frameworks/Velkor/Gesture/TouchMove.h"
#include "Game/Battle/Logic/Skills/BattleSkill.h"
#include "Game/Sprites/SpritesManager.h"
#include "Game/UI/Screens.h"

namespace Game
{
namespace
{
// Reuses a listener already on the object; otherwise adds one along with a RaycastArea for it.
TouchMove& TouchListenerOf(SceneObject& object)
{
    if (auto* listener = object.TryGet<TouchMove>())
        return *listener;
    object.Add<RaycastArea>();
    return object.Add<TouchMove>();
}
}

BattleSkillItem::BattleSkillItem(SceneObject& sceneObject)
    : BaseBehaviour(sceneObject), _touchListener(TouchListenerOf(sceneObject)), _bg(Child("bg")),
      _icon(Child<Image>("icon")), _text(Child<Text>("icon/num")), _textBg(Child("icon/num_bg")),
      _cd(Child<Image>("icon/cd")), _eff(Child("icon/eff"))
{
}

void BattleSkillItem::ShowSkillIcon(Image& image, int group)
{
    SpritesManager::Instance().ReplaceImage(image, "UISkillIcons", fmt::format("skillIcon_{}", group));
}

void BattleSkillItem::SetSkill(BattleSkill* skill)
{
    _skill = skill;
    Show(skill ? skill->Group() : 0, skill);
}

void BattleSkillItem::SetInfo(int type)
{
    _skill = nullptr;
    Show(type, nullptr);
}

void BattleSkillItem::SetHold(bool isHold) const
{
    if (_skill)
        _skill->SetHold(isHold);
}

// The x scale is applied to both axes, so the result holds for uniform scaling: 100 by 100 at
// scale 0.5 gives 50 by 50.
Vector2 BattleSkillItem::GetSize() const
{
    return GetRect().Size() * GetRect().LocalScale().x;
}

BattleSkill* BattleSkillItem::Skill() const
{
    return _skill.Get();
}

void BattleSkillItem::Show(int group, const BattleSkill* live)
{
    // Showing group 5 twice replaces the sprite once. An empty slot records 0, so 5 after 0
    // replaces it again.
    if (std::exchange(_shownGroup, group) != group && group != 0)
        ShowSkillIcon(_icon, group);
    _icon.SetActive(group != 0);
    // A slot without a live skill takes no touches, which keeps pictures and empty slots inert.
    _touchListener.SetEnabled(live != nullptr);

    // The background, cool-down and ready effect belong to active skills only; a passive one shows
    // just its icon and level.
    const bool isActive = live && live->IsActiveSkill();
    _bg.SetActive(isActive);
    _cd.FillAmount = isActive ? live->CdRatio() : 0;
    _eff.SetActive(isActive && live->IsReady());

    // Without a live skill the level counts as 0, which hides the number and its background.
    const int level = live ? live->Level() : 0;
    _text.SetActive(level > 0);
    _textBg.SetActive(level > 0);
    if (std::exchange(_shownLevel, level) != level)
        _text.SetText(Localize("LV_X", level));
}
}
