/*
 * Plays the summoner's cast and schedules its newcomers after the wind-up; a master that is no
 * BattleEnemy makes the skill fail.
 */
#include "Game/Battle/Logic/Skills/Enemy/Skill_10008.h"

#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
bool Skill_10008::OnProcess(const SkillArgs&)
{
    auto* summoner = dynamic_cast<BattleEnemy*>(&Master());
    if (!summoner)
        return false;
    summoner->PlaySkill(0, {});
    summoner->Summon(GetAttrGrg(COUNT), GetAttrGrg(TYPE), WIND_UP_SECONDS);
    return true;
}
}
