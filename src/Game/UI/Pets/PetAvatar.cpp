/*
 * Shows a pet's figure that loads asynchronously, and uses the wanted type to tell whether an
 * arriving figure is still needed.
 */
#include "Game/UI/Pets/PetAvatar.h"

#include "Game/Battle/Client/Views/BattleClientUIView.h"
#include "Game/Battle/Client/Views/BattleViewManager.h"
#include "Game/Data/DataManager.h"

namespace Game
{
void PetAvatar::Show(int petType, Transform& anchor)
{
    // The type is set before the figure arrives, so this also stops a second load while the first
    // is under way.
    if (petType == _petType)
        return;
    Clear();
    _petType = petType;

    const auto place = [self = Ref(*this), petType, parent = Ref(anchor)](int, BattleClientUIView& view) {
        // The avatar may be gone, cleared or showing another type by now. The last test covers a
        // change from A to B and back to A, where two loads of A arrive and the second must be
        // disposed of.
        if (!self || self->_petType != petType || self->_view)
            return view.Dispose();
        self->_view = &view;
        view.SetLevel(DataManager::Instance().GetPetSkinLevel(petType));
        view.Root().SetParent(&*parent);
        view.Root().SetLocalPosition(Vector3(0));
        view.Root().SetLocalScale(1);
    };
    const BattleViewInfo info = BattleViewInfo::GetPetUIInfo(DataManager::Instance().GetUnitViewConfig(petType));
    BattleViewManager::Instance().LoadView<BattleClientUIView>(info, 0, place);
}

void PetAvatar::Clear()
{
    _petType = 0;
    if (BattleClientUIView* view = std::exchange(_view, nullptr))
        view->Dispose();
}
}
