/*
 * Ends the behaviour, then hands the view to the manager for reuse.
 */
#include "Game/Battle/Client/Views/BattleClientView.h"

#include "Game/Battle/Client/Views/BattleViewManager.h"

namespace Game
{
void BattleClientView::Dispose()
{
    BaseBehaviour::Dispose();
    BattleViewManager::Instance().RecycleView(*this);
}
}
