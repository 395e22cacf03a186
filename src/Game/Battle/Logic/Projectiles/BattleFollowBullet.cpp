/*
 * Follows a unit like a plain bullet, but with a random shift of its flight time. On landing the
 * base hit goes first, then the skill's bleeding and explosion, each only if the skill has it.
 */
#include "Game/Battle/Logic/Projectiles/BattleFollowBullet.h"

#include "Engine/Core/Random.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
void BattleFollowBullet::Init(BattleField& field, int id, int bulletType, const BulletAttr& attr,
                              const Vector3& position, int targetId, Skill_208& skill)
{
    _skill = skill;
    BattleBullet::Init(field, id, bulletType, attr, position, targetId, 0);
}

void BattleFollowBullet::CulLifeTime()
{
    // The base works the time out afresh, so shifts do not add up when Init aims twice. A flight
    // of 0.4 with a shift of -0.7 gives -0.3 and lands on the next update.
    BattleBullet::CulLifeTime();
    _timeRange = Random::Range(-1.0f, 1.0f);
    _maxLifeTime += _timeRange;
}

void BattleFollowBullet::Trigger()
{
    BattleBullet::Trigger();
    auto* target = _field->GetEntity<BattleUnit>(_targetId);
    const auto* master = _field->GetEntity<BattleUnit>(_attr.MasterId);
    if (!target || !master)
        return;

    if (_skill->HasBloodEff())
        _field->CreateBuff(Const::EFF_BLOOD, master->ID(), *target, _skill->BloodTime(), {_skill->BloodDmgRatio()});
    if (_skill->HasBoom())
    {
        _field->CreateBurst("FollowBoom", target->Position(), _skill->BoomRadius());
        _skill->HurtArea(target->Position(), _skill->BoomRadius(), HurtType::Physics, _skill->BoomDmgRatio());
    }
}
}
