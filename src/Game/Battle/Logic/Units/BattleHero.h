#pragma once

#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
/// The player's hero, and the base of the pets. The whole team shares one main target.
class BattleHero : public BattleUnit
{
public:
    /// Takes the player's talents and formation. A pet is set up by `BattleUnit::Init` alone.
    void Init(BattleField& field, int id, BattleTeam team, int unitType);
    void Dispose() override;

    /// The unit types of the pets in the formation.
    [[nodiscard]] const std::vector<int>& GetPets() const { return _battlePetTypes; }

    /// 0 stands for none.
    virtual void SetAttackTarget(int targetId);
    [[nodiscard]] int GetAttackTarget() const { return _attackTargetId; }

    /// Where its bullets and throws start.
    [[nodiscard]] virtual Vector3 GetWeaponPosition() const { return Position(); }

protected:
    [[nodiscard]] bool IsAutoSkill() const override;

    /// The main target at any distance, then extra targets in range, which stay the same for as long as they live.
    [[nodiscard]] std::optional<std::vector<int>> GetAttackTargets() override;
    [[nodiscard]] float GetAttackTime() const override;
    void OnFire(int targetId) override;
    [[nodiscard]] virtual std::string GetAtkSound() const { return "2_atk"; }

private:
    void InitTalent();

    std::vector<int> _battlePetTypes;
    int _attackTargetId = 0;
    std::vector<int> _lastAttacks;
};
}
