/*
 * Adds a repeating timer to a buff. OnUpdate lets the base class handle the buff's life, gathers
 * time in _sec and calls the subclass's Tick when a period has passed. Helpers deal damage in the
 * name of the source or visit enemies on foot within the radius.
 */
#include "Game/Battle/Logic/Buffs/BattlePeriodicBuff.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
void BattlePeriodicBuff::Init(BattleField& field, int id, Const eff, int fromId, BattleBuffEntity& receiver,
                              float lifeTime, BuffArgs args)
{
    BattleBuff::Init(field, id, eff, fromId, receiver, lifeTime, std::move(args));
    _sec = _startSec;
}

std::shared_ptr<BattleBuff> BattlePeriodicBuff::Clone() const
{
    std::shared_ptr<BattleBuff> clone = BattleBuff::Clone();
    // The timer is copied so that a clone does not tick early or late. The cast throws if the copy
    // is of a class without a timer.
    dynamic_cast<BattlePeriodicBuff&>(*clone)._sec = _sec;
    return clone;
}

void BattlePeriodicBuff::Dispose()
{
    BattleBuff::Dispose();
    _sec = _startSec;
}

void BattlePeriodicBuff::OnUpdate(float deltaTime)
{
    BattleBuff::OnUpdate(deltaTime);
    _sec += deltaTime;
    if (_sec <= Period())
        return;
    Tick();
    // The surplus carries over: 0.9 plus a frame of 0.3 ticks at 1.2 and leaves 0.2. After a frame
    // of 2.5 seconds there is still one tick, and the 1.5 left over brings the next in the
    // following frame.
    _sec -= Period();
}

template <class Amount>
void BattlePeriodicBuff::HurtFromSource(BattleBuffEntity& target, HurtType type, Amount amount) const
{
    // The source is looked up by id at each tick instead of being kept as a pointer, since it may
    // vanish before the buff does.
    const BattleUnit* source = _field->GetEntity<BattleUnit>(FromUnitId);
    if (auto* unit = dynamic_cast<BattleUnit*>(&target); source && unit)
        unit->Hurt(*source, type, HurtFrom::Dot, amount);
}

// The template's body is visible only in this file, so an amount type other than these two needs
// its own line here to link.
template void BattlePeriodicBuff::HurtFromSource(BattleBuffEntity&, HurtType, int) const;
template void BattlePeriodicBuff::HurtFromSource(BattleBuffEntity&, HurtType, float) const;

void BattlePeriodicBuff::ForEachWalker(const Vector3& center, const std::function<void(BattleEnemy&)>& visit) const
{
    _field->ForEachEnemyWithin(center, GetArg(BuffArg::RADIUS), [&](BattleEnemy& enemy) {
        if (!enemy.IsFlying())
            visit(enemy);
    });
}
}
