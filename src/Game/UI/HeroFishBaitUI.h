#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/DialogView.h"
#include "pb/item.pb.h"

namespace Game
{
/// The choice of bait for a cast. Opened with no arguments; a player without bait is sent to the stages.
class HeroFishBaitUI final : public BaseUI
{
public:
    using OnBaitSelected = std::function<void(const pb::StItemElem& bait)>;

    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        /// Lists the bait in stock, with none selected.
        void Refresh();

    private:
        void OnCreate() override;
        void Select(int baitType);
        void Confirm();

        Text& _timeText = Dialog().Child<Text>("btn/text1");
        Transform& _emptyText = Dialog().Child("empty");
        Transform& _sureBtn = Dialog().Child("btn/Buttonbig");
        Text& _btnText = _sureBtn.Child<Text>("text");
        ListView& _list = RegisterView<ListView>(Dialog().Child("list"));
        int _selected = 0;  ///< An item type, or 0.
    };

    /// In minutes, rounded up, or from one hour on in hours.
    [[nodiscard]] static std::string FormatWait(int seconds);

    /// It is given one piece of the chosen bait, and is dropped when the screen closes.
    void SetBaitSelectedCallback(OnBaitSelected onBaitSelected) { _onBaitSelected = std::move(onBaitSelected); }

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("HeroFishBait", UILayer::Dialog, {.BlackMask = true, .CloseOnClickBlack = true});
    }

    void OnShow(const Args& /*args*/) override { GetView<View>()->Refresh(); }
    void OnClose() override { _onBaitSelected = nullptr; }
    void Choose(int baitType);

    OnBaitSelected _onBaitSelected;
};
}
