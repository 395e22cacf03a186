#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Game/Battle/Client/Views/BattleClientTimeView.h"

namespace Game
{
/// A number that pops up over an enemy that is hurt or healed.
class BattleClientDmgNum final : public BattleClientTimeView
{
public:
    using BattleClientTimeView::BattleClientTimeView;

    /// `valueType` is one of the template's colours, from 1. The sign is not shown.
    void Set(int valueType, int value) const;

private:
    static constexpr AnimatorKey ENTER = "Enter";

    Ref<Text> _text = Child<Text>("Content");
    Ref<ColorList> _colorList = Child<ColorList>("Content");
    Ref<Animator> _animator = Get<Animator>();
};
}
