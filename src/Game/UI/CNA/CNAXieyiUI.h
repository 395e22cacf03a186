#pragma once

#include "Game/UI/DialogView.h"

namespace Game
{
/// Asks the player to accept the terms, or else to leave. Opened with nothing.
class CNAXieyiUI final : public BaseUI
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
    UIDescription GetDescription() const override { return DescribeScreen("CNA/CNAxieyi", UILayer::Dialog); }
};
}
