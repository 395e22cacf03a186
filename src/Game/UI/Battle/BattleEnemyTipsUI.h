#pragma once

#include "Frameworks/Velkor/UI/BaseUI.h"
#include "Game/Common.h"

namespace Game
{
/// Warns briefly of an elite wave. It is opened with whether that is a boss.
class BattleEnemyTipsUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh(bool boss);

    private:
        void OnUpdate() override;

        float _time = 0;
    };

private:
    UIDescription GetDescription() const override;
    void OnShow(const Args& args) override;
};
}
