#pragma once

#include "Game/UI/Battle/BattleSkillItem.h"

namespace Velkor
{
class SpriteList;
}

namespace Game
{
/// One card of the skill choice.
class BattleSkillChooseItem final : public BaseBehaviour
{
public:
    explicit BattleSkillChooseItem(SceneObject& sceneObject);

    /// `type` is a skill group, with a level of 0, or an upgrade, with the level that its skill has now.
    void SetInfo(int type, int level, std::function<void(int type)> callback);

private:
    void ShowLook(int level) const;
    void ShowIcons(int group, int iconModifier);

    BattleSkillItem _skillItem;
    SpriteList& _attrSkillIcon;
    std::function<void(int)> _onSelected;
    int _skillType = 0;
};
}
