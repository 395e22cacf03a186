/*
 * Turns health into progress on the bar: Reset sets the range and fills it, so it has to come
 * before the first SetValue.
 */
#include "Game/Battle/Client/Views/BattleClientHpView.h"

namespace Game
{
void BattleClientHpView::Reset(int max)
{
    _progressView.SetMaxValue(static_cast<float>(max));
    _progressView.SetProgress(static_cast<float>(max), 0);
}

void BattleClientHpView::SetValue(int value)
{
    constexpr float SLIDE_SECONDS = 0.2f;
    _progressView.SetProgress(static_cast<float>(value), SLIDE_SECONDS);
}

void BattleClientHpView::Dispose()
{
    BattleClientView::Dispose();
    // OnResume switches it on again for the next enemy.
    SetActive(false);
}
}
