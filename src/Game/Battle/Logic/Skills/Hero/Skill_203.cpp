/*
 * Throws a bomb that kills the walkers at its landing place and leaves a fused duck for each.
 * Control runs from Cast through OnTrigger to Explode, when a fuse buff finishes, and then to
 * Blast for each enemy in reach. A Duck carries the place and the poison copies across that delay,
 * since the enemy itself is dead by then.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_203.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Sounds/SoundManager.h"

namespace Game
{
bool Skill_203::Cast(const Vector3& position)
{
    return Throw(BULLET_TYPE, position, DuckRadius());
}

void Skill_203::OnTrigger(const Vector3& position)
{
    SoundManager::Instance().PlaySound("duck_boom");

    std::vector<Duck> ducks;
    _field.ForEachEnemyWithin(position, DuckRadius(), [&](BattleEnemy& enemy) {
        if (enemy.IsBoss() || enemy.IsFlying())
            return;
        Duck& duck = ducks.emplace_back(enemy.Position());

        // The copies outlive the enemy, so they wait under the master's name.
        for (const BattleBuff* poison : enemy.GetBuffs(Const::EFF_POISON))
            if (HasAttr(SPREAD_POISON) && !poison->IsClone)
                duck.Poisons.emplace_back(poison->Clone())->ChangeReceiver(Master());
        enemy.Kill();
    });
    // With nobody caught, one duck without poison still gets a fuse at the landing place.
    if (ducks.empty())
        ducks.emplace_back(position);

    for (const Duck& duck : ducks)
    {
        const auto fuse = GiveBuff(Const::EFF_BOOM_DUCK, _field.GetGround(), Time());
        fuse->SetPosition(duck.Position);
        // The callback copies the duck, because the local list is gone when the fuse runs out.
        fuse->SetOnFinish(WhileAlive([this, duck] { Explode(duck); }));
    }
}

void Skill_203::Explode(const Duck& duck)
{
    _field.CreateBurst("Booom", duck.Position, Radius());
    SoundManager::Instance().PlaySound("fire_boom");
    _field.ForEachEnemyWithin(duck.Position, Radius(), [&](BattleEnemy& enemy) { Blast(enemy, duck); });
}

void Skill_203::Blast(BattleEnemy& enemy, const Duck& duck)
{
    // The count on the enemy makes overlapping blasts grow: with a Ratio of 1 and 0.2 from COMBO,
    // they hit for 1, 1.2 and 1.4.
    const int earlier = enemy.GetBlackBoard<int>(BattleUnit::BlackBoard::DuckBoomHurtCount);
    enemy.SetBlackBoard(BattleUnit::BlackBoard::DuckBoomHurtCount, earlier + 1);
    enemy.Hurt(Master(), HurtType::Physics, HurtFrom::Skill,
               Ratio() + Thousandths(COMBO) * static_cast<float>(earlier));

    if (enemy.IsAlive())
        for (const auto& poison : duck.Poisons)
            enemy.AttachClone(*poison);

    if (HasAttr(SHATTER) && enemy.HasBuff(Const::EFF_FROZEN))
    {
        // The frost goes first, so the next duck's blast doesn't shatter the same one again.
        enemy.DetachBuff(Const::EFF_FROZEN);
        enemy.Hurt(Master(), HurtType::Blood, HurtFrom::Real, BattleUtils::ShareOf(enemy.Hp(), GetAttrGrg(SHATTER)));
    }
}
}
