/*
 * Provides two ways to bring in a dialog, a scaling tween or an animator trigger, each with a
 * callback for its end.
 */
#include "Game/UI/DialogView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Game
{
namespace
{
constexpr float START_SCALE = 0.9f;
constexpr float GROW_SECONDS = 0.5f;
constexpr float ANIMATOR_SECONDS = 1;
}

void DialogView::DoShowAni(Action callback)
{
    // Stops a tween still running from an earlier opening, which would fight over the scale.
    Tween::Cancel(_dialog);
    _dialog.SetLocalScale(START_SCALE);
    Tween::Scale(_dialog, Vector3(1), GROW_SECONDS).SetEase(Ease::OutCubic).OnComplete(std::move(callback));
}

void DialogView::PlayShow(Action callback) const
{
    Get<Animator>().SetTrigger("show");
    // Waits a fixed second and does not ask the animator, so a longer animation would still be
    // playing at the callback.
    AsyncManager::Instance().WaitSeconds(ANIMATOR_SECONDS, std::move(callback));
}
}
