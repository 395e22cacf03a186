/*
 * Shows the rotating lightning through one view that follows the entity's position.
 */
#include "Game/Battle/Client/Projectiles/BattleClientRotateLightning.h"

#include "Game/Data/DataManager.h"

namespace Game
{
void BattleClientRotateLightning::Init(Transform& parent, BattleField& field, int id, Skill_207& skill, float radius,
                                       float angle)
{
    BattleRotateLightning::Init(field, id, skill, radius, angle);
    Show(parent, BattleViewInfo::GetInfo(DataManager::Instance().GetBulletViewConfig(BULLET_TYPE)));
}

void BattleClientRotateLightning::SetPosition(const Vector3& position)
{
    BattleRotateLightning::SetPosition(position);
    // The view may still be loading; Show puts it at the entity's current position when it comes.
    if (_view)
        _view->SetPosition(position);
}
}
