#pragma once

#include "Game/Battle/Logic/Buffs/BattleBuff.h"

namespace Game
{
/// A buff that acts once a period, and at most once a frame.
class BattlePeriodicBuff : public BattleBuff
{
public:
    void Init(BattleField& field, int id, Const eff, int fromId, BattleBuffEntity& receiver, float lifeTime,
              BuffArgs args) override;
    [[nodiscard]] std::shared_ptr<BattleBuff> Clone() const override;
    void Dispose() override;

protected:
    /// One that starts at once also ticks once more in the frame in which it runs out.
    enum class Start
    {
        AtOnce,
        AfterOnePeriod,
    };

    explicit BattlePeriodicBuff(Start start) : _startSec(start == Start::AtOnce ? 1 : 0) {}

    [[nodiscard]] virtual float Period() const { return 1; }
    virtual void Tick() = 0;

    void OnUpdate(float deltaTime) override;

    /// Damage over time from the unit that caused the buff: an amount, or a ratio of its attack. Nothing when it has
    /// gone.
    template <class Amount>
    void HurtFromSource(BattleBuffEntity& target, HurtType type, Amount amount) const;

    /// The enemies within the buff's radius that do not fly.
    void ForEachWalker(const Vector3& center, const std::function<void(BattleEnemy&)>& visit) const;

private:
    const float _startSec;
    float _sec = 0;
};
}
