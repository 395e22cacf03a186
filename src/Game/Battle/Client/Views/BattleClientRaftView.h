#pragma once

#include "Game/Battle/Client/Views/BattleClientUnitView.h"

namespace Game
{
/// A raft with a float for each pet. No battle uses one.
class BattleClientRaftView final : public BattleClientUnitView
{
public:
    static constexpr std::string_view SKIN_RING = "banyueMufa";
    static constexpr std::string_view SKIN_RECT = "fangxing";

    BattleClientRaftView(SceneObject& sceneObject, BattleViewInfo info);

    /// Ignores an index that is no slot's.
    void SetSlotType(int index, bool isRect) const;
    void SetIceMode(bool isIce) const { SetContentSkin(isIce ? "bin" : "putong"); }
    void SetContentSkin(std::string_view name) const { _skeleton->SetSkin(name); }
    void PlayHurt() const override;

    void Dispose() override;

private:
    struct Slot
    {
        Ref<Animator> Ani;
        Ref<SkeletonAnimation> Float;
        Ref<SkeletonAnimation> Water;
        Ref<Transform> Bind;  ///< Where its pet stands.
    };

    std::vector<Slot> _slots;
};
}
