/*
 * Works out what a hit does and carries out the death that may follow. `Hurt` applies critical
 * hits, resistance and bonuses in turn and hands the result to the virtual `RealHurt`, which
 * lowers the health and calls `Death` at 0. A death can set off bursts that hurt enemies through
 * the same `Hurt`, so one call may run through a chain of deaths.
 */
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Sounds/SoundManager.h"

namespace Game
{
using namespace BattleUtils;
using enum Gameconfig::Const;

void BattleUnit::Hurt(const BattleUnit& master, HurtType hurtType, HurtFrom hurtFrom, int atk)
{
    if (!IsAlive())
        return;
    // A unit at or below the master's threshold loses all the health it has left, without regard
    // to resistance: with a ratio of 100, at a tenth of full health.
    if (hurtFrom == HurtFrom::Attack && master.AttrKillTargetUnderHpRatio() >= HealthFraction())
    {
        _field->CreateEff("Kill", Position(), BattleField::BURST_SECONDS, Vector3(AttrScale()));
        RealHurt(hurtType, hurtFrom, Health());
        return;
    }
    if (hurtFrom == HurtFrom::Dot && HasBuff(EFF_IMMUNITY_DOT))
        return;

    if (atk < 0)
        atk = master.AttrAtk(hurtType);
    if (hurtFrom != HurtFrom::Dot && hurtFrom != HurtFrom::Real && Chance(master.AttrCritRate()))
        atk = Ceil((master.AttrCritDmgRate() + 1) * static_cast<float>(atk));

    // A resistance of 250 leaves 150 of 200, and a negative one adds damage. At 1000 or more the
    // hit has no effect at all.
    const int resisted = Round(Thousandths((int64_t{1000} - AttrResistance(hurtType)) * atk));
    if (resisted <= 0)
        return;
    // Carrying on with 150, a damage ratio of 500 makes 225, and a bonus of 250 makes 281.25,
    // rounded up to 282.
    const int taken = Ceil(GetRatioValue(resisted, AttrGetDmgRatio()));

    int bonus = 0;
    // Looks at the health before this hit; the bonuses of all buffs whose threshold is met are
    // summed.
    for (const BattleBuff* buff : master.GetBuffs(EFF_DMG_INCREASE_TO_HIGH_HP))
        if (HealthFraction() >= Thousandths(buff->GetArg(BuffArg::HighHp::THRESHOLD)))
            bonus += buff->GetArg(BuffArg::HighHp::RATIO);
    RealHurt(hurtType, hurtFrom, Ceil(GetRatioValue(taken, bonus)));
}

// The type of the last argument picks the overload: 1 is one point of damage, 1.0f is the master's
// whole attack.
void BattleUnit::Hurt(const BattleUnit& master, HurtType hurtType, HurtFrom hurtFrom, float atkRatio)
{
    Hurt(master, hurtType, hurtFrom, Round(static_cast<float>(master.AttrAtk(hurtType)) * atkRatio));
}

void BattleUnit::Kill()
{
    SetHealth(0);
    _isHurt = true;
    Death();
}

void BattleUnit::RealHurt(HurtType, HurtFrom, int realValue)
{
    // `Health()` has to be read before `_isHurt` is set, because the first hit starts from full
    // health and `_health` is still 0.
    SetHealth(Health() - realValue);
    _isHurt = true;
    if (_health <= 0)
        Death();
}

void BattleUnit::RealHeal(int value)
{
    SetHealth(Saturate(int64_t{Health()} + value));
}

void BattleUnit::Death()
{
    // Marks the unit dead before the bursts. A burst that reaches it again is turned away by
    // `Hurt`, so two exploding units cannot trigger each other forever.
    if (!std::exchange(_isAlive, false))
        return;

    Burst(EFF_DISPEL, "Dispel", [](BattleEnemy& enemy, const BattleBuff&) { enemy.DispelDeBuff(); });

    if (HasBuff(EFF_BOOM_ON_DEATH))
        SoundManager::Instance().PlaySound("fire_boom");
    Burst(EFF_BOOM_ON_DEATH, "Booom", [this](BattleEnemy& enemy, const BattleBuff& boom) {
        enemy.Hurt(*this, HurtType::Physics, HurtFrom::Skill, ShareOf(Hp(), boom.GetArg(BuffArg::STRENGTH)));
    });
}

void BattleUnit::Burst(Const kind, std::string_view effect,
                       const std::function<void(BattleEnemy&, const BattleBuff&)>& act)
{
    // This unit is dead, so nothing that follows finds it or touches its buffs.
    for (const BattleBuff* buff : GetBuffs(kind))
    {
        const int radius = buff->GetArg(BuffArg::RADIUS);
        // Several buffs of a kind show one effect, with the first one's radius, but each of them
        // acts with its own.
        if (buff == GetBuffs(kind).front())
            _field->CreateBurst(effect, Position(), radius);
        _field->ForEachEnemyWithin(Position(), radius, [&](BattleEnemy& enemy) { act(enemy, *buff); });
    }
}
}
