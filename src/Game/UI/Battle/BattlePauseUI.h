#pragma once

#include "Game/UI/DialogView.h"

namespace Game
{
/// Lets the player continue, restart or leave a battle, which its opener has paused. Opened with nothing.
class BattlePauseUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

    private:
        void OnCreate() override;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("Battle/BattleTips", UILayer::Dialog, {.BlackMask = true});
    }
};
}
