#include "Game/UI/DialogView.h"

#include "Engine/Animation/Tween.h"

namespace Game
{
namespace
{
constexpr float START_SCALE = 0.9f;
constexpr float GROW_SECONDS = 0.5f;
}

void DialogView::DoShowAni(Action callback)
{
    Tween::Cancel(_dialog);
    _dialog.SetLocalScale(START_SCALE);
    Tween::Scale(_dialog, Vector3(1), GROW_SECONDS).SetEase(Ease::OutCubic).OnComplete(std::move(callback));
}
}
