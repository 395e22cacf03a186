#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Game/Battle/Client/Pooled.h"
#include "Game/Battle/Client/Views/BattleClientView.h"
#include "Game/Battle/Logic/Projectiles/BattleLightningChain.h"

namespace Game
{
/// Shows a bolt on each unit that it strikes.
class BattleClientLightningChain final : public Pooled<BattleClientLightningChain, BattleLightningChain>
{
public:
    /// The links between the struck units. No chain draws them.
    class View final : public BattleClientView
    {
    public:
        using BattleClientView::BattleClientView;

        void SetPositions(const std::vector<Vector3>& positions) const;

        std::vector<LineRenderer*> Lines = Root().ComponentsInChildren<LineRenderer>();
    };

private:
    void Trigger(int index) override;
};
}
