#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// Tells a minor which limit has been reached. Opened with {int mode}; an unknown mode says that a child under 8 cannot
/// buy at all.
class CNAfangchenmiUI final : public BaseUI
{
public:
    static constexpr int CURFEW = 1;  ///< It cannot be closed.
    static constexpr int PAY_LIMIT_FROM_16 = 2;
    static constexpr int PAY_LIMIT_8_TO_16 = 3;

    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Refresh(int mode);

    private:
        void OnCreate() override;

        Text& _desc = Dialog().Child<Text>("text");
        Transform& _close = Dialog().Child("top/btn_close");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("CNA/CNAfangchenmi", UILayer::Top); }
    void OnShow(const Args& args) override { GetView<View>()->Refresh(args.Get<int>(0)); }
};
}
