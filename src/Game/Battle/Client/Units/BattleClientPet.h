#pragma once

#include "Game/Battle/Client/ClientEntity.h"
#include "Game/Battle/Client/Views/BattleClientUnitView.h"
#include "Game/Battle/Logic/Units/BattlePet.h"

namespace Game
{
class BattleClientField;

/// A pet as it is seen. The hero gives it its place.
class BattleClientPet final : public ClientEntity<BattleClientPet, BattlePet, BattleClientPetView>
{
public:
    void Init(Transform& parent, BattleClientField& field, int id, BattleTeam team, int unitType);

    [[nodiscard]] BattleView* GetView() const override { return _view.Get(); }
    [[nodiscard]] Vector3 GetWeaponPosition() const override;
    void SetPosition(const Vector3& position) override;

    void PlaySkill(int index, const SkillCue& cue) override;
    void PlayLastingSkill(const SkillCue& cue) override;
    void StopLastingSkill() override;

private:
    void Attack(const std::vector<int>& targetIds) override;
    [[nodiscard]] int Kind() const;
    [[nodiscard]] int SkinLevel() const;
    void ShowShockWave(float radius) const;
    /// Ends a leap, and puts the body back on its slot.
    void Land() const;

    BattleClientField* _clientField = nullptr;
};
}
