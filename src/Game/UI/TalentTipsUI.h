#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/DialogView.h"
#include "Game/UI/Items/CostButtonView.h"

namespace Game
{
/// The bubble beside a talent: what it does, and the button that buys it.
/// Opened with {int level, int point type, Vector3 node position, float node width, bool may be chosen}.
class TalentTipsUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Refresh(int level, int point, const Vector3& position, float size, bool isActive);

    private:
        void OnCreate() override;
        void RefreshPrice();
        void PlaceBeside(Vector3 position, float size) const;
        void Buy();

        Text& _desc = Dialog().Child<Text>("bot/item_bg/text");
        CostButtonView _costBtn{Dialog().Child("bot/Buttoncost").Owner()};
        int _level = 0;
        int _point = 0;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("TalentTips", UILayer::Dialog, {.BlackMask = true, .CloseOnClickBlack = true});
    }

    void OnShow(const Args& args) override;
};
}
