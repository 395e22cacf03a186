#pragma once

#include "Game/UI/Screens.h"

namespace Game
{
/// The sea and the sky behind the home screens. Opened with nothing.
class MainBgUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

    private:
        void OnCreate() override;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("MainBg", UILayer::Under, {.IsFull = true}); }
};
}
