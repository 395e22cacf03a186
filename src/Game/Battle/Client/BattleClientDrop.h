/*
 * Joins the logic of a drop to its view. The entity starts the leap and sets the drawing order
 * through the view, which holds the renderer and the animator.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Renderer.h"
#include "Game/Battle/Client/ClientEntity.h"
#include "Game/Battle/Logic/BattleDrop.h"

namespace Game
{
class BattleClientDropView final : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;

    /// `name` is a sorting layer's.
    void SetLayout(std::string_view name, int order) const;

    Ref<Engine::Renderer> Renderer = Root().FirstInChildren<Engine::Renderer>();
    Ref<Animator> Ani = Child<Animator>("Content");
};

/// A gem that leaps out of its carrier.
class BattleClientDrop final : public ClientEntity<BattleClientDrop, BattleDrop, BattleClientDropView>
{
public:
    using View = BattleClientDropView;

    // Sets up the logic first, because the work done once the view is there reads the position.
    void Init(Transform& parent, BattleField& field, int id, const Vector3& position);

private:
    static constexpr AnimatorKey DROP_L = "left";
    static constexpr AnimatorKey DROP_R = "right";
};
}
