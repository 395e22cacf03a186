#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiEffect.h"
#include "Game/Common.h"

namespace Game
{
/// For the kit's `GreyableButton`: one that is not usable is grey and ignores taps.
inline void SetUsable(const Transform& button, bool usable)
{
    button.Get<Button>().Interactable = usable;
    button.Child<UiEffect>("bg").Grey = usable ? 0 : 1;
}
}
