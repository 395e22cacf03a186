/*
 * Declares the dialog for a single mail, and the attachment tests that it shares with the mailbox.
 * OnShow takes the mail from the arguments and hands it to Refresh.
 */
#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/DialogView.h"
#include "pb/mail.pb.h"

namespace Game
{
// Ignores isreceived, which lets the mailbox tell a collected parcel from a plain letter.
[[nodiscard]] inline bool HasAttachments(const pb::Mail& mail)
{
    return !mail.itemlist().empty() || !mail.petlist().empty();
}

// Only the value 1 counts as received; with any other the attachments can still be collected.
[[nodiscard]] inline bool CanCollect(const pb::Mail& mail)
{
    return HasAttachments(mail) && mail.isreceived() != 1;
}

/// One mail, with its attachments. Opened with {pb::Mail}.
class MailDetailUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Refresh(const pb::Mail& mail);

    private:
        void OnCreate() override;
        void Collect();

        Text& _title = Dialog().Child<Text>("top/title");
        Text& _desc = Dialog().Child<Text>("mid/desc/Viewport/list_bg/desc");
        Transform& _bot = Dialog().Child("mid/bot");
        Transform& _rewardBtn = Dialog().Child("mid/Buttonbig");
        // Found inside _bot, which must therefore stay declared above it.
        ListView& _rewardList = RegisterView<ListView>(_bot.Child("reward"));
        // The mail on show, or 0 before the first Refresh.
        int64_t _mid = 0;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("MailDetail", UILayer::Dialog); }
    void OnShow(const Args& args) override { GetView<View>()->Refresh(args.Get<pb::Mail>(0)); }
};
}
