#pragma once

#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// The gacha's pets and their odds, the rarest first. Opened with nothing.
class GachaRatioUI final : public BaseUI
{
public:
    class PetRatioGroupView;

    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Refresh();

        /// For a change of language.
        void RefreshTitles() { _list.RefreshVisible(); }

    private:
        void OnCreate() override;

        ListView& _list = RegisterView<ListView>(Dialog().Child("bot/list"));
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("GachaRatio", UILayer::Dialog); }
    void OnShow(const Args& /*args*/) override { GetView<View>()->RefreshTitles(); }
};
}
