#pragma once

#include "Frameworks/Velkor/Views/ProgressView.h"
#include "Game/Battle/Client/Views/BattleClientView.h"

namespace Game
{
/// An enemy's health bar.
class BattleClientHpView final : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;

    /// Fills the bar at once.
    void Reset(int max);
    /// Slides to the value.
    void SetValue(int value);

    void OnResume() override { SetActive(true); }
    void Dispose() override;

private:
    ProgressView _progressView{Child("process").Owner(), nullptr, /*standCanvas=*/false};
};
}
