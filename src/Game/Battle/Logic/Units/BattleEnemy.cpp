/*
 * Runs an enemy through the battle: its wave's modifiers, its walk round a loop of corners, its
 * attack on the hero, and its death. Each update runs the base unit first and then, if the enemy
 * still lives, adds the pull of baits to its walk and moves it. Until SetMovePositions gives it a
 * route, it heads for its starting place and isn't kept within bounds. Those that it summons get
 * its own wave and corner.
 */
#include "Game/Battle/Logic/Units/BattleEnemy.h"

#include "Engine/Core/Random.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/DataManager.h"
#include "Gameconfig/level.pb.h"

namespace Game
{
using namespace BattleUtils;
using enum Gameconfig::Const;

namespace
{
constexpr float CORNER_REACH = 0.1f;
constexpr float BAIT_CENTER_REACH = 0.5f;
constexpr float SUMMON_SCATTER = 6;
constexpr float SUMMON_ON_DEATH_DELAY = 0.45f;
}

void BattleEnemy::Init(BattleField& field, int id, BattleTeam team, int unitType, const Vector3& position,
                       const LevelorderBean& waveConfig)
{
    // InitAttrs reads the wave through this pointer, so it is set before the base Init. The row
    // must outlive the enemy and its pending summons.
    _extendAttrConfig = &waveConfig;
    _movePositions = nullptr;
    _moveIndex = 0;
    _moveTarget = position;
    _hitDelayTime = 0;
    _hasDrop = false;
    _index = 0;
    _bossIndex = 0;
    BattleUnit::Init(field, id, team, unitType, position);
}

void BattleEnemy::SetMovePositions(const std::vector<Vector3>& corners, int index)
{
    // Only the address is kept, so the list must stay alive and in place while the enemy walks.
    _movePositions = &corners;
    _moveIndex = index;
    _moveTarget = corners.at(index);
}

void BattleEnemy::Summon(int count, int type, float delay) const
{
    // Captures values instead of the enemy, which may be gone when the delay ends.
    _field->Wait(delay,
                 [field = _field, count, type, wave = _extendAttrConfig, place = Position(), corner = _moveIndex] {
                     for (int i = 0; i < count; ++i)
                     {
                         const float x = Random::Range(-SUMMON_SCATTER, SUMMON_SCATTER);
                         const float y = Random::Range(-SUMMON_SCATTER, SUMMON_SCATTER);
                         // Newcomers appear up to 6 units away on each axis, and head for the
                         // summoner's corner.
                         field->CreateEnemy(type, *wave, place + Vector3(x, y, 0), corner);
                     }
                 });
}

void BattleEnemy::InitAttrs()
{
    BattleUnit::InitAttrs();
    const LevelorderBean& wave = *_extendAttrConfig;
    // Modifiers and their values are paired by index; an entry without a partner is ignored.
    for (int i = 0; i < std::min(wave.modifier_size(), wave.modifierarg_size()); ++i)
        if (wave.modifier(i) != NONE)
            AddAttr(wave.modifier(i), wave.modifierarg(i));
}

void BattleEnemy::OnUpdate(float deltaTime)
{
    BattleUnit::OnUpdate(deltaTime);
    // Checked after the base update, which may have ended its life.
    if (IsAlive())
        UpdateMove(deltaTime);
}

std::optional<std::vector<int>> BattleEnemy::GetAttackTargets()
{
    return std::vector{_field->GetHero().ID()};
}

void BattleEnemy::RealHurt(HurtType hurtType, HurtFrom hurtFrom, int realValue)
{
    BattleUnit::RealHurt(hurtType, hurtFrom, realValue);
    // Each attack restarts the slowdown from now, rather than adding to what is left.
    if (hurtFrom == HurtFrom::Attack)
        _hitDelayTime = _time + DataManager::Instance().GetEnemyHurtSpeedDownTime();
}

void BattleEnemy::Death()
{
    // A repeated call must not summon again or report the same death twice.
    if (!IsAlive())
        return;
    BattleUnit::Death();
    for (const BattleBuff* summon : GetBuffs(EFF_SUMMON_ON_DEATH))
        Summon(summon->GetArg(BuffArg::Summon::COUNT), summon->GetArg(BuffArg::Summon::TYPE), SUMMON_ON_DEATH_DELAY);
    _field->OnEnemyDeath(*this);
    OnDeath();
}

Vector3 BattleEnemy::UpdateMove(float deltaTime)
{
    const Vector3 velocity = GetVelocity();
    Vector3 position = Position() + velocity * deltaTime;
    if (_movePositions)
    {
        // The first corner doubles as the half size of the field around the origin, so it needs
        // positive coordinates: (5, 8) keeps x within 5 and y within 8 of zero.
        const Vector2 corner = _movePositions->front();
        position = {glm::clamp(Vector2(position), -corner, corner), position.z};
    }
    SetPosition(position);
    return velocity;
}

Vector3 BattleEnemy::GetVelocity()
{
    // After the last corner comes the first: with four corners, index 3 leads to 0.
    if (_movePositions && glm::distance(Position(), _moveTarget) < CORNER_REACH)
        SetMovePositions(*_movePositions, (_moveIndex + 1) % static_cast<int>(_movePositions->size()));

    // The baits come first, since one of them may stun the enemy.
    Vector3 velocity = IsFlying() ? Vector3(0) : FollowBaits();
    velocity += Normalized(_moveTarget - Position()) * AttrMoveSpeed();
    // A recent hit slows the bait's pull as well as the walk.
    return _time < _hitDelayTime ? velocity * DataManager::Instance().GetEnemyHurtSpeedDownRatio() : velocity;
}

Vector3 BattleEnemy::FollowBaits()
{
    Vector3 pull(0);
    bool isPulled = false;
    for (const BattleBuff* bait : _field->GetGround().GetBuffs(EFF_BAIT))
    {
        if (bait->Covers(Position()))
        {
            isPulled = true;
            // Pulls add up: a PULL of 1500 draws at 1.5 units a second, and equal baits on
            // opposite sides cancel out.
            pull += Normalized(bait->Position() - Position()) * Thousandths(bait->GetArg(BuffArg::Bait::PULL));
        }
        const int stunTime = bait->GetArg(BuffArg::Bait::STUN_TIME);
        // A stun that still lasts isn't renewed, but a bait can stun again once it ends.
        if (stunTime > 0 && glm::distance(Position(), bait->Position()) <= BAIT_CENTER_REACH && !HasBuff(EFF_STUN))
            _field->CreateBuff(EFF_STUN, 0, *this, Thousandths(stunTime), {});
    }

    // The taunt follows whether a bait covers the enemy now, and changes only when that does, so
    // it isn't stacked each frame.
    if (!isPulled && HasBuff(EFF_TAUNT))
        DetachBuff(EFF_TAUNT);
    else if (isPulled && !HasBuff(EFF_TAUNT))
        _field->CreateBuff(EFF_TAUNT, 0, *this, PERMANENT, {});
    return pull;
}
}
