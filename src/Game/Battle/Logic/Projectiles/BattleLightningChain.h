#pragma once

#include "Game/Battle/Logic/BattleEntity.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_202.h"

#include <optional>

namespace Game
{
/// Lightning that strikes a unit at once, then leaps on to the nearest that it has not struck.
class BattleLightningChain : public BattleEntity
{
public:
    /// A chain with no leaps to make has disposed itself when this returns.
    void Init(BattleField& field, int id, Skill_202& skill, BattleUnit& target);
    void Dispose() override;

protected:
    void OnUpdate(float deltaTime) override;

    /// Strikes `_target`. `index` counts the leaps made.
    virtual void Trigger(int index);

    /// Only for show: a leap to `pos1` from `pos2`.
    virtual void ChainTarget(const Vector3& /*pos1*/, const Vector3& /*pos2*/) {}

    std::shared_ptr<BattleUnit> _target;  ///< Held, since the chain goes on from it after its death.

private:
    void Trans();
    void StrikeAndCount(BattleUnit& target);

    Ref<Skill_202> _skill;
    int _count = 0;
    float _nextTransTime = 0;
    std::vector<int> _triIds;
    Vector3 _lastPos{0};
};
}
