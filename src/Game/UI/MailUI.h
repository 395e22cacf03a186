#pragma once

#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/DialogView.h"
#include "Game/UI/Subscriptions.h"

namespace Game
{
/// The mailbox. Opened with nothing.
class MailUI final : public BaseUI
{
public:
    class MailItem;

    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void OnRefresh();

    private:
        void OnCreate() override;
        void CollectAll();
        void DeleteRead();

        Transform& _empty = Dialog().Child("empty");
        ListView& _listView = RegisterView<ListView>(Dialog().Child("list"));
        Transform& _rewardBtn = Dialog().Child("Buttonbig");
        Transform& _deleteBtn = Dialog().Child("Button_det");
    };

    /// What a row shows of a mail's text: at most 30 UTF-16 units, then "..." if there is more.
    [[nodiscard]] static std::string Shorten(std::string_view content);

private:
    UIDescription GetDescription() const override { return DescribeScreen("Mail", UILayer::Dialog); }
    void OnShow(const Args& args) override;
    void OnClose() override { _events.Clear(); }
    void Refresh() const { GetView<View>()->OnRefresh(); }

    Subscriptions _events;
};
}
