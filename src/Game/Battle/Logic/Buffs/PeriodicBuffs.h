#pragma once

#include "Game/Battle/Logic/Buffs/BattlePeriodicBuff.h"

namespace Game
{
/// Takes a share of its receiver's full health.
class BattleBloodBuff : public BattlePeriodicBuff
{
public:
    BattleBloodBuff() : BattlePeriodicBuff(Start::AtOnce) {}

protected:
    void Tick() override;
};

/// Ice damage. The slowing and the spreading are the units' and the field's rules.
class BattleChillBuff : public BattlePeriodicBuff
{
public:
    BattleChillBuff() : BattlePeriodicBuff(Start::AtOnce) {}

protected:
    void Tick() override;
};

/// Each stack ticks by itself, and harder for every other stack.
class BattlePoisonBuff : public BattlePeriodicBuff
{
public:
    BattlePoisonBuff() : BattlePeriodicBuff(Start::AtOnce) {}

protected:
    void Tick() override;
};

/// Burns the walkers that stand in it.
class BattleFireAreaBuff : public BattlePeriodicBuff
{
public:
    BattleFireAreaBuff() : BattlePeriodicBuff(Start::AfterOnePeriod) {}

protected:
    void Tick() override;
};

/// Heals the enemies around its receiver.
class BattleHpRecoverBuff : public BattlePeriodicBuff
{
public:
    BattleHpRecoverBuff() : BattlePeriodicBuff(Start::AfterOnePeriod) {}

protected:
    void Tick() override;
};

/// Adds a stack of poison to the walkers in it, twice as often when it lies in a bait.
class BattlePoisonAreaBuff : public BattlePeriodicBuff
{
public:
    BattlePoisonAreaBuff() : BattlePeriodicBuff(Start::AfterOnePeriod) {}

    void AttachPoison(BattleEnemy& enemy) const;

protected:
    [[nodiscard]] float Period() const override { return GetArg(BuffArg::PoisonArea::IS_IN_BAIT) == 1 ? 0.5f : 1; }
    void Tick() override;
};

/// Hurts the walkers around its receiver.
class BattlePoisonDotAreaBuff : public BattlePeriodicBuff
{
public:
    BattlePoisonDotAreaBuff() : BattlePeriodicBuff(Start::AfterOnePeriod) {}

protected:
    void Tick() override;
};

/// Calls `make` with the `std::type_identity` of the class that holds the rules of a kind.
template <class Make>
std::shared_ptr<BattleBuff> WithBuffRules(Const effName, Make&& make)
{
    switch (effName)
    {
    case Const::EFF_BLOOD: return make(std::type_identity<BattleBloodBuff>());
    case Const::EFF_CHILL: return make(std::type_identity<BattleChillBuff>());
    case Const::EFF_POISON: return make(std::type_identity<BattlePoisonBuff>());
    case Const::EFF_FIRE_AREA: return make(std::type_identity<BattleFireAreaBuff>());
    case Const::EFF_HP_RECOVER: return make(std::type_identity<BattleHpRecoverBuff>());
    case Const::EFF_POISON_AREA: return make(std::type_identity<BattlePoisonAreaBuff>());
    case Const::EFF_POISON_DOT_AREA: return make(std::type_identity<BattlePoisonDotAreaBuff>());
    default: return make(std::type_identity<BattleBuff>());
    }
}
}
