/*
 * Resolves the aimed place, lets the subclass cast at it, and calls its OnTrigger when the bullet
 * is done. Without a place it fails before any cast.
 */
#include "Game/Battle/Logic/Skills/ThrownSkill.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
bool ThrownSkill::OnProcess(const SkillArgs& args)
{
    const std::optional<Vector3> position = GetBulletSkillTargetPos(args);
    return position && Cast(*position);
}

bool ThrownSkill::Throw(int bulletType, const Vector3& position, float effectRadius)
{
    // The radius is passed on as a diameter: 3 becomes 6.
    return _field.CreateSkillBullet(Master().ID(), position, bulletType, 2 * effectRadius,
                                    WhileAlive([this, position] { OnTrigger(position); }));
}
}
