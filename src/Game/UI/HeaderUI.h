#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/Screens.h"
#include "Game/UI/Subscriptions.h"

namespace Game
{
/// The counters of stamina, premium currency and gold above the home screens. Opened with nothing.
class HeaderUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh();

    private:
        void OnCreate() override;

        /// Stamina grows back without an event.
        void OnUpdate() override { RefreshStrength(); }

        void RefreshStrength();
        void ShowStrengthHint() const;

        RectTransform& _strengthRect = Safe().Child<RectTransform>("top/Header/Strength");
        Text& _strength = _strengthRect.Child<Text>("num");
        Text& _coin = Safe().Child<Text>("top/Header/Coin/num");
        Text& _gold = Safe().Child<Text>("top/Header/Gold/num");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("MainHeader", UILayer::Layout1); }
    void OnStart(const Args& args) override;
    void OnShow(const Args& /*args*/) override { Refresh(); }
    void OnClose() override { _events.Clear(); }

    void Refresh();

    Subscriptions _events;
};
}
