#pragma once

#include "Game/Battle/Client/Views/BattleClientTimeView.h"

namespace Game
{
class BattleBuffEntity;

/// A buff's mark on a unit, or its area on the ground.
class BattleClientBuffView : public BattleClientTimeView
{
public:
    using BattleClientTimeView::BattleClientTimeView;

    /// Hangs it on the master's body or head. When the master has no view, it is disposed instead.
    [[nodiscard]] virtual bool AttachTo(const BattleBuffEntity& master, bool inHead);
};
}
