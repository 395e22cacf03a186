#pragma once

#include "Engine/Animation/SkeletonGraphic.h"
#include "Game/Battle/Client/Views/BattleClientView.h"

namespace Game
{
/// A pet on a screen: about 210 canvas units square, with its feet at its position.
class BattleClientUIView final : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;

    void SetLevel(int level) const { _skeleton->SetSkin(SkinOfLevel(level)); }

private:
    Ref<SkeletonGraphic> _skeleton = Get<SkeletonGraphic>();
};
}
