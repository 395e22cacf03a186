/*
 * Strikes one unit in Init, then leaps on at a fixed interval, one leap at most per update. Each
 * strike records the unit's id, and the search for the next target leaves those ids out. The chain
 * ends when its leaps are used up or the search finds nobody.
 */
#include "Game/Battle/Logic/Projectiles/BattleLightningChain.h"

#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
void BattleLightningChain::Init(BattleField& field, int id, Skill_202& skill, BattleUnit& target)
{
    BattleEntity::Init(field, id);
    _skill = skill;
    _count = 0;
    _nextTransTime = BattleConfig::Bullet::LIGHTNING_CHAIN_TIME;
    _triIds.clear();
    StrikeAndCount(target);
}

void BattleLightningChain::Dispose()
{
    BattleEntity::Dispose();
    _target.reset();
}

void BattleLightningChain::OnUpdate(float)
{
    if (_time < _nextTransTime)
        return;
    // Added to the schedule, not to the current time, so a late update does not push later leaps
    // back.
    _nextTransTime += BattleConfig::Bullet::LIGHTNING_CHAIN_TIME;
    Trans();
}

void BattleLightningChain::Trigger(int index)
{
    _lastPos = _target->Position();
    _triIds.push_back(_target->ID());

    // With a ratio of 2 and a loss of 0.1 per leap, index 2 gives 2 * 0.9 * 0.9 = 1.62.
    const float ratio = _skill->AtkRatio() * std::pow(1 - _skill->TransAtkDownRatio(), static_cast<float>(index));
    _target->Hurt(_skill->Master(), HurtType::Lighting, HurtFrom::Skill, ratio);
    if (_skill->HasInduction())
        _skill->GiveBuff(Const::EFF_INDUCTION, *_target, PERMANENT);
    _target->WeakenToLightning(BattleUnit::BlackBoard::LightningResDownBySkill202, _skill->LightningResistanceDown());
}

void BattleLightningChain::Trans()
{
    ++_count;
    const std::vector<int> next = _field->FindNearestEnemy(_triIds, _target->Position(), _skill->TransDis(), 1);
    if (next.empty())
    {
        Dispose();
        return;
    }
    BattleUnit& target = *_field->GetEntity<BattleUnit>(next.front());
    ChainTarget(target.Position(), _lastPos);
    StrikeAndCount(target);
}

void BattleLightningChain::StrikeAndCount(BattleUnit& target)
{
    _target = Hold(target);
    Trigger(_count);
    // With a TransCount of 2 it strikes at counts 0, 1 and 2, so up to three units.
    if (_count >= _skill->TransCount())
        Dispose();
}
}
