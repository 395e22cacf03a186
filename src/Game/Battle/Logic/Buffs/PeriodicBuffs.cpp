/*
 * Defines what the periodic buffs do at each tick. Blood, chill and poison hurt their receiver,
 * while the area kinds act on enemies around a centre, which is either the buff's own place or
 * that of the receiver. Damage passed through HurtFromSource is credited to the unit that caused
 * the buff.
 */
#include "Game/Battle/Logic/Buffs/PeriodicBuffs.h"

#include "Game/Battle/BattleUtils.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
using namespace BattleUtils;
using namespace BuffArg;

void BattleBloodBuff::Tick()
{
    // The share is taken from the health at this tick, so the damage shrinks as health falls: 50
    // per mille of 1000 is 50, but of 800 only 40.
    if (auto* unit = dynamic_cast<BattleUnit*>(Receiver))
        HurtFromSource(*unit, HurtType::Blood, ShareOf(unit->Hp(), GetArg(Blood::HP_SHARE)));
}

void BattleChillBuff::Tick()
{
    HurtFromSource(*Receiver, HurtType::Ice, Thousandths(GetArg(Chill::RATIO)));
}

void BattlePoisonBuff::Tick()
{
    // The buff does not count itself. With three stacks, a ratio of 100 and 20 per stack, each of
    // the three deals 100 + 2 * 20 = 140 per mille.
    const int64_t otherStacks = Receiver->GetBuffCount(Const::EFF_POISON) - 1;
    HurtFromSource(*Receiver, HurtType::Poison,
                   Thousandths(GetArg(Poison::RATIO) + GetArg(Poison::RATIO_PER_STACK) * otherStacks));
}

void BattleFireAreaBuff::Tick()
{
    ForEachWalker(Position(),
                  [this](BattleEnemy& enemy) { HurtFromSource(enemy, HurtType::Fire, Thousandths(GetArg(STRENGTH))); });
}

void BattleHpRecoverBuff::Tick()
{
    // The centre is the receiver, so the healing moves with it, and flying enemies are healed too.
    _field->ForEachEnemyWithin(Receiver->Position(), GetArg(RADIUS),
                               [this](BattleEnemy& enemy) { enemy.Heal(Thousandths(GetArg(STRENGTH))); });
}

void BattlePoisonAreaBuff::AttachPoison(BattleEnemy& enemy) const
{
    // CreateBuff applies the limit on poison stacks. The life turns from milliseconds into
    // seconds, and the two numbers must keep the order of Poison::RATIO and
    // Poison::RATIO_PER_STACK.
    _field->CreateBuff(Const::EFF_POISON, FromUnitId, enemy, Thousandths(GetArg(PoisonArea::POISON_LIFE)),
                       {GetArg(PoisonArea::POISON_RATIO), GetArg(PoisonArea::POISON_RATIO_PER_STACK)});
}

void BattlePoisonAreaBuff::Tick()
{
    ForEachWalker(Position(), [this](BattleEnemy& enemy) { AttachPoison(enemy); });
}

void BattlePoisonDotAreaBuff::Tick()
{
    const auto* carrier = dynamic_cast<BattleUnit*>(Receiver);
    if (!carrier)
        return;
    ForEachWalker(carrier->Position(), [&](BattleEnemy& enemy) {
        // The carrier itself is the attacker, and the hit counts as a skill, so the rules for
        // damage over time do not apply.
        enemy.Hurt(*carrier, HurtType::Poison, HurtFrom::Skill, Thousandths(GetArg(STRENGTH)));
    });
}
}
