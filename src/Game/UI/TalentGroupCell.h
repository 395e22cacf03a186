#pragma once

#include "Engine/Animation/Animator.h"
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Game/UI/TalentItem.h"

namespace Game
{
/// One level of the talent tree: up to three nodes, and the lines from them to the next level's.
class TalentUI::GroupCell final : public BaseCell
{
public:
    using BaseCell::BaseCell;

    void Refresh(int level);

    /// Refreshes the nodes alone.
    void Active(int level);

    /// Flashes the level's chosen node.
    void PlayEff(int level);

    /// Lights the way from this row's choice to that of `level`, the row below.
    void PlayAnimation(int level);

private:
    /// What stands at the left, in the middle or at the right.
    struct Column
    {
        Column(const GroupCell& cell, const std::string& name);

        Item Node;
        ColorList& UpLine;    ///< From the node to the trunk.
        ColorList& DownLine;  ///< From the trunk to the next row's node.
    };

    Transform& _line = Child("Lines");
    ColorList& _centerLine = _line.Child<ColorList>("center");
    Animator& _animator = Child<Animator>("TalentLines/move");
    std::array<Column, 3> _columns = {Column(*this, "left"), Column(*this, "mid"), Column(*this, "right")};
};
}
