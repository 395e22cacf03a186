/*
 * Gathers the parts of each raft slot once, at construction, so that later calls can reach them by
 * index to change a skin or play a hurt on all floats together.
 */
#include "Game/Battle/Client/Views/BattleClientRaftView.h"

namespace Game
{
BattleClientRaftView::BattleClientRaftView(SceneObject& sceneObject, BattleViewInfo info)
    : BattleClientUnitView(sceneObject, std::move(info))
{
    for (const Ref<Transform>& slot : Get<RafeBind>().Slots)
        _slots.push_back({slot->Child<Animator>("Content"), slot->Child<SkeletonAnimation>("Content"),
                          slot->Child<SkeletonAnimation>("Slot"), slot->Child("Content/Bind")});
}

void BattleClientRaftView::SetSlotType(int index, bool isRect) const
{
    if (index < 0 || index >= std::ssize(_slots))
        return;
    // The float and its water take the same skin name, so that their shapes match.
    const std::string_view skin = isRect ? SKIN_RECT : SKIN_RING;
    _slots[index].Float->SetSkin(skin);
    _slots[index].Water->SetSkin(skin);
}

void BattleClientRaftView::PlayHurt() const
{
    BattleClientUnitView::PlayHurt();
    for (const Slot& slot : _slots)
        slot.Ani->SetTrigger(HURT_HASH);
}

void BattleClientRaftView::Dispose()
{
    BattleClientUnitView::Dispose();
    // The skin would otherwise stay on the view and show at its next use.
    SetIceMode(false);
}
}
