#include "Game/UI/TipsUI.h"

#include "Engine/Animation/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Game
{
namespace
{
constexpr float SHOWN_SECONDS = 1;
constexpr float FADE_SECONDS = 0.3f;
}

void TipsUI::View::Show(std::string text, int /*level*/)
{
    _txt.SetText(std::move(text));
    _time.Start(SHOWN_SECONDS);
}

void TipsUI::View::OnUpdate()
{
    if (_time.RunsOut())
        Close();
}

void TipsUI::View::Fade(float alpha, Action callback)
{
    // A toast that gets a new text while it fades out must not be hidden by that fade.
    _asyncForSeconds.Cancel();
    _asyncForSeconds = AsyncManager::Instance().WaitSeconds(FADE_SECONDS, std::move(callback));

    CanvasGroup& group = Safe().Child<CanvasGroup>("content");
    const auto set = [&group](float now) { group.Alpha = now; };
    Tween::Cancel(group);
    Tween::Value(group, group.Alpha, alpha, FADE_SECONDS, set).SetEase(Ease::OutCubic);
}
}
