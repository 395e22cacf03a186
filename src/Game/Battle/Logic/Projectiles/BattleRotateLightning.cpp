/*
 * Moves an orb round a fixed centre and hits the enemies in reach. Each update turns it, clears
 * the list of struck ids when the interval is over, and then strikes whoever is not on the list.
 * The centre is the master's position at Init and is not updated afterwards.
 */
#include "Game/Battle/Logic/Projectiles/BattleRotateLightning.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"
#include "Game/Data/DataManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
namespace
{
constexpr float REACH = 2;
constexpr float STRIKE_INTERVAL = 1;
}

void BattleRotateLightning::Init(BattleField& field, int id, Skill_207& skill, float radius, float angle)
{
    BattleEntity::Init(field, id);
    _skill = skill;
    _bulletBean = &DataManager::Instance().GetBulletConfig(BULLET_TYPE);
    _center = skill.Master().Position();
    _radius = skill.Radius() + radius;
    ChangeAngle(angle, true);
}

void BattleRotateLightning::ChangeAngle(float angle, bool cleanHurt)
{
    _angle = std::fmod(angle, 360.0f);
    SetPosition(_center + Vector3(Direction(_angle) * _radius, 0));
    if (cleanHurt)
        ForgetHurt();
}

void BattleRotateLightning::OnUpdate(float deltaTime)
{
    // For an orb the table's speed is in thousandths of a degree a second.
    const float turn = static_cast<float>(_bulletBean->movespeed()) * deltaTime / 1000 * (_skill->MoveSpeedRatio() + 1);
    // A speed of 90000 and a ratio of 0.5 over 0.02 seconds turn it by 1.8 * 1.5 = 2.7 degrees.
    ChangeAngle(_angle + turn, false);

    _resetTime -= deltaTime;
    // One timer serves all enemies: one struck 0.9 seconds after a clearing can be struck again
    // 0.1 seconds later.
    if (_resetTime <= 0)
        ForgetHurt();
    Trigger();
}

void BattleRotateLightning::Trigger()
{
    for (const int id : _field->FindNearestEnemy(_hurtIds, Position(), REACH, -1))
    {
        _hurtIds.push_back(id);
        BattleUnit& enemy = *_field->GetEntity<BattleUnit>(id);
        enemy.Hurt(_skill->Master(), HurtType::Lighting, HurtFrom::Skill, _skill->DmgRatio());
        if (!_skill->HasEleBoom() || !enemy.HasBuff(Const::EFF_INDUCTION))
            continue;

        _field->CreateBurst("EleBoom", enemy.Position(), _skill->EleBoomRadius());
        SoundManager::Instance().PlaySound("emp_boom");
        // The explosion uses the induction up, so the enemy needs a new one to set off another.
        enemy.DetachBuff(Const::EFF_INDUCTION);
        _skill->HurtArea(enemy.Position(), _skill->EleBoomRadius(), HurtType::Lighting, _skill->EleBoomDmgRatio());
    }
}

void BattleRotateLightning::ForgetHurt()
{
    _resetTime = STRIKE_INTERVAL;
    _hurtIds.clear();
}
}
