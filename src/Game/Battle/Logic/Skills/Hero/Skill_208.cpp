/*
 * Picks random enemies around the aimed place and schedules homing bullets at them over a short
 * salvo. Targets are kept as ids, since a unit may be gone when its launch comes.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_208.h"

#include "Engine/Core/Random.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
bool Skill_208::OnProcess(const SkillArgs& args)
{
    const std::optional<Vector3> position = GetBulletSkillTargetPos(args);
    if (!position)
        return false;
    const std::vector<int> candidates = _field.FindNearestEnemy({}, *position, GetRadius(), -1);
    if (candidates.empty())
        return false;

    for (int i = 0; i < GetAttrGrg(BULLETS); ++i)
    {
        // Each bullet draws anew, so one enemy may get several.
        const int targetId = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        After(Random::Range(0.0f, SALVO_SECONDS), [this, targetId] { Launch(targetId); });
    }
    return true;
}

void Skill_208::Launch(int targetId)
{
    // The damage is fixed at launch and rounded up: 300 thousandths of 55 attack are 16.5, so 17.
    BulletAttr attr{Master().ID(), BattleUtils::Ceil(Thousandths(DAMAGE) * static_cast<float>(Master().AttrAtk()))};
    if (HasAttr(ENCHANT))
        attr.EnchantSkills = Master().GetEnchantSkills(false);
    _field.CreateFollowBullet(Master().ID(), targetId, BULLET_TYPE, attr, *this);
}
}
