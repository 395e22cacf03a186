#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// Swallows touches while a request is pending, and shows itself once that has lasted a second. It takes no arguments.
class NetLoadingUI : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void FadeInLate();
        void Stop() const;

    private:
        CanvasGroup& _group = Child<CanvasGroup>("mask");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("NetLoading", UILayer::Mask); }
    void OnShow(const Args& /*args*/) override { GetView<View>()->FadeInLate(); }
    void OnClose() override;
};

/// The same wait as a screen of its own, so that it opens and closes apart from the requests'.
class IAPLoadingUI final : public NetLoadingUI
{
};

/// Likewise, for as long as a store purchase runs.
class IapShieldUI final : public NetLoadingUI
{
};
}
