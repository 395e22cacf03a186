/*
 * Shows a drop and picks its leap by the side of the field it lies on.
 */
#include "Game/Battle/Client/BattleClientDrop.h"

namespace Game
{
void BattleClientDropView::SetLayout(std::string_view name, int order) const
{
    Renderer->SetSortingLayer(name);
    Renderer->SortingOrder = order;
}

void BattleClientDrop::Init(Transform& parent, BattleField& field, int id, const Vector3& position)
{
    BattleEntity::Init(field, id, position);
    Show(parent, BattleViewInfo::GetDropInfo(), [this] {
        _view->Ani->SetTrigger(Position().x < 0 ? DROP_L : DROP_R);
        // The lower gem gets the higher order: y = -3 gives 3, and y = 5 gives -5.
        _view->SetLayout("Drop", -static_cast<int>(Position().y));
    });
}
}
