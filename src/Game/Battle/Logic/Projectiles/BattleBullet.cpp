/*
 * Carries the hit of a plain attack from launch to landing. Init copies the attack data and fixes
 * the flight time from the distance at that moment. Trigger then looks up shooter and target by
 * id, since either may be gone by the landing, and deals the damage before it runs the enchant
 * skills.
 */
#include "Game/Battle/Logic/Projectiles/BattleBullet.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
void BattleBullet::Init(BattleField& field, int id, int bulletType, const BulletAttr& attr, const Vector3& position,
                        const Vector3& targetPosition, float rotation)
{
    _attr = attr;
    _targetId = 0;
    Launch(field, id, bulletType, position, targetPosition, rotation);
}

void BattleBullet::Init(BattleField& field, int id, int bulletType, const BulletAttr& attr, const Vector3& position,
                        int targetId, float rotation)
{
    // Aiming at its own start gives a flight of zero for now. SetTarget then sets the real one, or
    // leaves zero if the id finds nothing.
    Init(field, id, bulletType, attr, position, position, rotation);
    SetTarget(targetId);
}

void BattleBullet::SetTarget(int targetId)
{
    if (const BattleEntity* target = _field->GetEntity(targetId))
        SetTarget(target->Position());
    _targetId = targetId;
}

HurtType BattleBullet::GetHurtType(Const damageType)
{
    switch (damageType)
    {
    case Const::DAMAGE_LIGHTING: return HurtType::Lighting;
    case Const::DAMAGE_POISON: return HurtType::Poison;
    case Const::DAMAGE_ICE: return HurtType::Ice;
    case Const::DAMAGE_FIRE: return HurtType::Fire;
    case Const::DAMAGE_BLOOD: return HurtType::Blood;
    default: return HurtType::Physics;
    }
}

void BattleBullet::Trigger()
{
    auto* target = _field->GetEntity<BattleUnit>(_targetId);
    const auto* master = _field->GetEntity<BattleUnit>(_attr.MasterId);
    if (!target || !master)
        return;

    target->Hurt(*master, GetHurtType(BulletConfig().damagetype()), _attr.From, _attr.Atk);
    // A skill may have ended during the flight, which leaves its Ref empty.
    for (const Ref<BattleSkill>& skill : _attr.EnchantSkills)
        if (skill)
            skill->ProcessSkill({.Hit = target});
}
}
