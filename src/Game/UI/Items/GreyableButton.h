#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiEffect.h"
#include "Game/Common.h"

namespace Game
{
/// For the kit's `GreyableButton`. It still takes taps.
inline void SetGrey(const Transform& button, bool grey)
{
    button.Child<UiEffect>("bg").Grey = grey ? 1 : 0;
}

/// One that is not usable is grey and ignores taps.
inline void SetUsable(const Transform& button, bool usable)
{
    button.Get<Button>().Interactable = usable;
    SetGrey(button, !usable);
}
}
