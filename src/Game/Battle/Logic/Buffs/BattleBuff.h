#pragma once

#include "Game/Battle/Logic/BattleEntity.h"
#include "Game/Battle/Logic/Buffs/BuffArgs.h"

#include <set>

namespace Game
{
class BattleBuffEntity;

/// An effect of one kind on a unit or on the ground. Most kinds are marks with numbers that other rules look up.
/// Buffs are made by `BattleField::CreateBuff`, and stepped by their receiver.
class BattleBuff : public BattleEntity
{
public:
    static const std::set<Const> ALL_BUFF;
    static const std::set<Const> BUFF;
    static const std::set<Const> DEBUFF;  ///< What a dispel removes.

    /// A life of 0 or less never runs out.
    virtual void Init(BattleField& field, int id, Const eff, int fromId, BattleBuffEntity& receiver, float lifeTime,
                      BuffArgs args);

    /// Counted from 0; 0 past the end.
    [[nodiscard]] int GetArg(int index) const { return index < std::ssize(_args) ? _args[index] : 0; }

    /// Whether the buff's own place lies within its radius of `position`.
    [[nodiscard]] bool Covers(const Vector3& position) const;

    /// Makes at least `time` seconds remain. Like `IncLifeTime`, it leaves a negative life alone.
    void UnionTime(float time);
    void IncLifeTime(float time);

    /// Keeps the larger of each pair of numbers.
    void UnionArgs(const BuffArgs& args);

    /// A copy as it stands now, with the same id, attached to nobody. A clone is never copied on by the rules.
    [[nodiscard]] virtual std::shared_ptr<BattleBuff> Clone() const;
    void ChangeReceiver(BattleBuffEntity& receiver) { Receiver = &receiver; }

    /// Runs when the life runs out.
    void SetOnFinish(Action onFinish) { _onFinish = std::move(onFinish); }

    /// The kind, the receiver and the numbers stay readable afterwards.
    void Dispose() override;
    void Dispose(bool finish);

    /// Whether it is the first of its kind on the receiver, or was the last. `OnDetach` may be called twice.
    virtual void OnAttach(bool /*isFirst*/) {}
    virtual void OnDetach(bool /*isLast*/) {}

    Const EffName = Const::NONE;
    int FromUnitId = 0;
    BattleBuffEntity* Receiver = nullptr;
    bool IsClone = false;

protected:
    void OnUpdate(float deltaTime) override;

private:
    float _lifeTime = PERMANENT;
    BuffArgs _args;
    Action _onFinish;
};
}
