#pragma once

#include "Game/Battle/Client/ClientEntity.h"
#include "Game/Battle/Client/Views/BattleClientHeroView.h"
#include "Game/Battle/Client/Views/BattleClientIslandView.h"
#include "Game/Battle/Client/Views/BattleClientRaftView.h"
#include "Game/Battle/Logic/Units/BattleHero.h"

namespace Game
{
class BattleClientField;
class BattlePet;

/// The hero as it is seen: it brings the island, places the pets on it, and turns and steps towards its target.
class BattleClientHero final : public ClientEntity<BattleClientHero, BattleHero, BattleClientHeroView>
{
public:
    void Init(Transform& parent, BattleClientField& field, int id, BattleTeam team, int unitType);
    void Dispose() override;

    /// Stands the pet on the island's slot `index`, or at the origin while there is no island.
    void FixPetPositions(BattlePet& pet, int index) const;
    [[nodiscard]] Vector3 GetPetPos(int index, bool isRect) const;
    [[nodiscard]] Transform& GetViewParent() const { return _islandView ? _islandView->GetTransform() : *_parent; }
    /// Loads the figure alone.
    void LoadView();
    /// Stands the team on a raft in place of an island.
    void CreateRaftView(BattleClientRaftView& view);

    void RefreshMoveTarget(int targetId);
    void OnCleanTarget() const;

    [[nodiscard]] BattleView* GetView() const override { return _view.Get(); }
    [[nodiscard]] Vector3 GetWeaponPosition() const override;
    void SetAttackTarget(int targetId) override;
    void ChangeAttr(Const name, int value) override;
    void PlaySkill(int index, const SkillCue& cue) override;

private:
    void OnUpdate(float deltaTime) override;
    void Attack(const std::vector<int>& targetIds) override;
    void OnViewArrived();
    void RefreshWeapon() const;

    Ref<Transform> _parent;
    ViewSlot<BattleClientIslandView> _islandView;
    ViewSlot<BattleClientRaftView> _raftView;
    Vector3 _contentPosition{0};  ///< How far the body has stepped from the hero's place.
    Vector3 _contentTargetPosition{0};
};
}
