/*
 * Keeps the waiting mask invisible for a second, then fades it in over 0.2 seconds; closing
 * cancels the fade.
 */
#include "Game/UI/NetLoadingUI.h"

#include "Engine/Animation/Tween.h"

namespace Game
{
namespace
{
constexpr float UNSEEN_SECONDS = 1;
constexpr float DIM_SECONDS = 0.2f;
}

void NetLoadingUI::OnClose()
{
    if (const View* view = GetView<View>())
        view->Stop();
}

void NetLoadingUI::View::FadeInLate()
{
    // A fade left from an earlier show would go on writing the alpha.
    Stop();
    _group.Alpha = 0;
    Tween::Value(_group, 0, 1, DIM_SECONDS, [this](float alpha) { _group.Alpha = alpha; }).SetDelay(UNSEEN_SECONDS);
}

void NetLoadingUI::View::Stop() const
{
    Tween::Cancel(_group);
}
}
