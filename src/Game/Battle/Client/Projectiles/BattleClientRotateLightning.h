/*
 * Pairs the rotating lightning's rules with a single view, which is moved along whenever the
 * entity's position is set.
 */
#pragma once

#include "Game/Battle/Client/ClientEntity.h"
#include "Game/Battle/Logic/Projectiles/BattleRotateLightning.h"

namespace Game
{
/* Stands outside the entity's class because ClientEntity takes it as a template argument, before a
   nested type could be named. */
class BattleClientOrbView final : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;

    void SetPosition(const Vector3& position) const { Root().SetPosition(position); }
};

class BattleClientRotateLightning final
    : public ClientEntity<BattleClientRotateLightning, BattleRotateLightning, BattleClientOrbView>
{
public:
    using View = BattleClientOrbView;

    void Init(Transform& parent, BattleField& field, int id, Skill_207& skill, float radius, float angle);
    void SetPosition(const Vector3& position) override;
};
}
