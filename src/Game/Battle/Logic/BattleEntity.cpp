/*
 * Carries an entity from `Init` through its updates to `Dispose`. Age grows before each step, and
 * `OnDispose` runs while the entity still counts as alive.
 */
#include "Game/Battle/Logic/BattleEntity.h"

namespace Game
{
void BattleEntity::Init(BattleField& field, int id, const Vector3& position, float rotation, const Vector3& scale)
{
    _field = &field;
    _id = id;
    _time = 0;
    _position = position;
    _rotation = rotation;
    _scale = scale;
    _isAlive = true;
}

void BattleEntity::Update(float deltaTime)
{
    if (!_isAlive)
        return;
    _time += deltaTime;
    OnUpdate(deltaTime);
}

void BattleEntity::Dispose()
{
    OnDispose();
    _time = 0;
    _isAlive = false;
}
}
