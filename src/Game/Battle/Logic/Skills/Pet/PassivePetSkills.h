#pragma once

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"

// The pet skills that act once, when the battle starts.
namespace Game
{
/// Adds an upgrade's value to an attribute of the hero and of every pet.
template <int UPGRADE, Const ATTRIBUTE>
class TeamBonusSkill : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    void OnBindFinish() override
    {
        for (BattleUnit* unit : _field.GetTeams(BattleTeam::Hero))
            unit->AddAttr(ATTRIBUTE, GetAttrGrg(UPGRADE));
    }
};

using Skill_1010 = TeamBonusSkill<101011, Const::ATTR_ATK_SPEED_RATIO>;
using Skill_1040 = TeamBonusSkill<104011, Const::ATTR_PHYSICLE_ATK_RATIO>;
using Skill_1050 = TeamBonusSkill<105011, Const::ATTR_FIRE_ATK_RATIO>;
using Skill_1060 = TeamBonusSkill<106011, Const::ATTR_LIGHTING_ATK_RATIO>;
using Skill_1070 = TeamBonusSkill<107011, Const::ATTR_POISON_ATK_RATIO>;
using Skill_1080 = TeamBonusSkill<108011, Const::ATTR_ICE_ATK_RATIO>;

/// The island holds out against more enemies.
class Skill_1020 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    static constexpr int EXTRA_ENEMIES = 102011;

    void OnBindFinish() override { _field.IncEnemyCount(GetAttrGrg(EXTRA_ENEMIES)); }
};

/// Changes the speed of whatever walks near the pet.
class Skill_1030 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    static constexpr int RADIUS = 103011;
    static constexpr int SPEED = 103012;

    void OnBindFinish() override
    {
        GiveBuff(Const::EFF_MOVE_SPEED_AREA, Master(), PERMANENT, {GetAttrGrg(RADIUS), GetAttrGrg(SPEED)});
    }
};
}
