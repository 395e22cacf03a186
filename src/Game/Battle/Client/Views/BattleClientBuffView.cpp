/*
 * Hangs a buff's mark under its master's view: at the head when that is asked for and the view is
 * a unit's, otherwise at the body.
 */
#include "Game/Battle/Client/Views/BattleClientBuffView.h"

#include "Game/Battle/Client/Views/BattleClientUnitView.h"
#include "Game/Battle/Logic/Buffs/BattleBuffEntity.h"

namespace Game
{
bool BattleClientBuffView::AttachTo(const BattleBuffEntity& master, bool inHead)
{
    const BattleView* view = master.GetView();
    if (!view)
    {
        // The mark is given up here, so after false the caller must not go on using it.
        Dispose();
        return false;
    }
    const auto* unit = inHead ? dynamic_cast<const BattleClientUnitView*>(view) : nullptr;
    Root().SetParent(unit ? &unit->GetHeadTransform() : &view->GetTransform());
    return true;
}
}
