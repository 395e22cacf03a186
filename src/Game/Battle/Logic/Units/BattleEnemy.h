#pragma once

#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
/// A monster. It walks round the island and does no harm: it is their number that loses a battle.
class BattleEnemy : public BattleUnit
{
public:
    void Init(BattleField& field, int id, BattleTeam team, int unitType, const Vector3& position,
              const LevelorderBean& waveConfig);

    /// The wave whose modifiers it carries. A summoned enemy has its summoner's.
    [[nodiscard]] const LevelorderBean& GetExtendAttrConfig() const { return *_extendAttrConfig; }

    /// Heads for the corner at `index`, and from there round the others.
    void SetMovePositions(const std::vector<Vector3>& corners, int index);
    [[nodiscard]] int GetMoveTargetIndex() const { return _moveIndex; }

    void SetDrop(bool hasDrop) { _hasDrop = hasDrop; }
    [[nodiscard]] bool HasDrop() const { return _hasDrop; }

    /// Its number among the stage's wave enemies, and among their bosses, from 1. A summoned enemy has neither.
    void SetIndex(int index) { _index = index; }
    void SetBossIndex(int bossIndex) { _bossIndex = bossIndex; }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] int BossIndex() const { return _bossIndex; }
    [[nodiscard]] bool IsBoss() const { return _bossIndex != 0; }

    /// Out of reach of baits and of most areas.
    [[nodiscard]] bool IsFlying() const { return HasBuff(Const::EFF_FLY); }

    /// After `delay` seconds, scatters enemies around the place where this one is now. It need not live until then.
    void Summon(int count, int type, float delay) const;

protected:
    void InitAttrs() override;
    void OnUpdate(float deltaTime) override;
    [[nodiscard]] std::optional<std::vector<int>> GetAttackTargets() override;
    void RealHurt(HurtType hurtType, HurtFrom hurtFrom, int realValue) override;
    void Death() override;

    /// Returns the velocity that it moved with.
    virtual Vector3 UpdateMove(float deltaTime);

    /// Last of all that its death causes. An override may put off the disposal.
    virtual void OnDeath() { Dispose(); }

private:
    [[nodiscard]] Vector3 GetVelocity();

    /// Stuns the enemy at a bait's centre, keeps its taunt mark true, and returns the baits' pull.
    [[nodiscard]] Vector3 FollowBaits();

    const LevelorderBean* _extendAttrConfig = nullptr;
    const std::vector<Vector3>* _movePositions = nullptr;  ///< The field's.
    int _moveIndex = 0;
    Vector3 _moveTarget{0};
    float _hitDelayTime = 0;  ///< It is slowed up to this age.
    bool _hasDrop = false;
    int _index = 0;
    int _bossIndex = 0;
};
}
