#pragma once

#include "Frameworks/Velkor/Pool/IRecycleable.h"
#include "Game/Battle/Logic/BattleTypes.h"

namespace Game
{
/// Base of everything in a battle. Entities are pooled, so each `Init` sets every field. They know each other by id:
/// the field finds nothing for one that has gone.
class BattleEntity : public IRecycleable
{
public:
    void Init(BattleField& field, int id, const Vector3& position = Vector3(0), float rotation = 0,
              const Vector3& scale = Vector3(1));

    /// Ages the entity and steps it, if it is alive.
    void Update(float deltaTime);
    void Dispose() override;

    [[nodiscard]] int ID() const { return _id; }
    [[nodiscard]] bool IsAlive() const { return _isAlive; }
    [[nodiscard]] const Vector3& Position() const { return _position; }
    [[nodiscard]] float Rotation() const { return _rotation; }
    [[nodiscard]] const Vector3& Scale() const { return _scale; }

    virtual void SetPosition(const Vector3& position) { _position = position; }
    virtual void SetRotation(float rotation) { _rotation = rotation; }
    virtual void SetScale(const Vector3& scale) { _scale = scale; }

protected:
    virtual void OnUpdate(float /*deltaTime*/) {}

    /// Where a pooled class returns itself to its pool.
    virtual void OnDispose() {}

    BattleField* _field = nullptr;
    float _time = 0;  ///< Its age, in seconds.
    bool _isAlive = false;

private:
    int _id = 0;
    Vector3 _position{0};
    float _rotation = 0;
    Vector3 _scale{1};
};
}
