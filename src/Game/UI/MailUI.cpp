/*
 * Lists the player's mails, and collects or deletes them in bulk. OnRefresh rebuilds the rows and
 * the state of both buttons, on show and after a DeleteMailEvent. Reading and collecting leave the
 * rows in place, so each MailItem listens for those events and redraws itself. CollectAll and
 * DeleteRead gather ids through MailIds and disable their button once the request has succeeded.
 */
#include "Game/UI/MailUI.h"

#include "Engine/Text/Utf8.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/GreyableButton.h"
#include "Game/UI/MailDetailUI.h"

namespace Game
{
namespace
{
constexpr int PREVIEW_LENGTH = 30;

bool IsRead(const pb::Mail& mail)
{
    return mail.isread() == 1;
}

/// In the order of the list.
std::vector<int64_t> MailIds(bool (*matches)(const pb::Mail&))
{
    std::vector<int64_t> mids;
    for (const pb::Mail& mail : Role().GetMails())
        if (matches(mail))
            mids.push_back(mail.mid());
    return mids;
}

// The callback holds the button by reference, so the button has to outlive the request.
SaveRole::OnDone GreyOnSuccess(const Transform& button)
{
    return [&button](bool success) {
        if (success)
            SetUsable(button, false);
    };
}
}

class MailUI::MailItem final : public BaseCell
{
public:
    explicit MailItem(SceneObject& sceneObject) : BaseCell(sceneObject)
    {
        // The row's own record may still be marked unread when it is passed on; the detail dialog
        // does not look at that flag.
        UIHelper::SetOnClick(GetTransform(), [this] {
            Role().ReadMail(_mail.mid());
            OpenUI<MailDetailUI>({_mail});
        });
    }

    void Refresh(const pb::Mail& mail)
    {
        // Dispose clears these, so a row listens only from Refresh until then.
        _events.Add<ReadMailEvent>(this, &MailItem::ShowRecord);
        _events.Add<RewardMailEvent>(this, &MailItem::ShowRecord);
        _mail = mail;
        ShowRecord();
    }

    void Dispose() override { _events.Clear(); }

private:
    void ShowRecord()
    {
        // This runs for events about any mail, so the row looks its own up by id. If the role no
        // longer has it, the last copy stays on show.
        if (const pb::Mail* current = Role().GetMail(_mail.mid()))
            _mail = *current;

        _readBg.Use(IsRead(_mail) ? "read" : "unread");
        // The order of the tests matters: a collected mail fails the first but still has
        // attachments, and only one without any is left as a letter.
        _icon.Use(CanCollect(_mail) ? "parcel" : HasAttachments(_mail) ? "collected" : "letter");
        _name.SetText(_mail.title());
        _desc.SetText(Shorten(_mail.content()));
    }

    SpriteList& _readBg = Child<SpriteList>("bg");
    SpriteList& _icon = Child<SpriteList>("icon");
    Text& _name = Child<Text>("text");
    Text& _desc = Child<Text>("desc");
    pb::Mail _mail;
    Subscriptions _events;
};

void MailUI::View::OnCreate()
{
    _listView.SampleChildren();
    _listView.Bind<MailItem, pb::Mail>("item", [](int, MailItem& cell, const pb::Mail& mail) { cell.Refresh(mail); });
    UIHelper::SetOnClick(_rewardBtn, [this] { CollectAll(); });
    UIHelper::SetOnClick(_deleteBtn, [this] { DeleteRead(); });
    UIHelper::SetOnClick(Dialog().Child("top/btn_close"), [this] { Close(); });
}

void MailUI::View::OnRefresh()
{
    const std::vector<pb::Mail> mails = Role().GetMails();
    _empty.SetActive(mails.empty());
    _listView.SetActive(!mails.empty());
    _listView.Clear();
    for (const pb::Mail& mail : mails)
        _listView.Add("item", mail);
    _listView.GotoTop();

    SetUsable(_rewardBtn, std::ranges::any_of(mails, CanCollect));
    SetUsable(_deleteBtn, !mails.empty());
}

void MailUI::View::CollectAll()
{
    // With nothing to collect no request is sent, and the button stays as it is.
    if (const std::vector<int64_t> mids = MailIds(CanCollect); !mids.empty())
        Role().RewardMail(mids, GreyOnSuccess(_rewardBtn));
}

void MailUI::View::DeleteRead()
{
    if (const std::vector<int64_t> mids = MailIds(IsRead); !mids.empty())
        Role().DeleteMail(mids, GreyOnSuccess(_deleteBtn));
}

std::string MailUI::Shorten(std::string_view content)
{
    int units = 0;
    for (std::string_view rest = content; !rest.empty();)
    {
        // Measured before the character is taken, so the cut falls in front of the one that goes
        // over. With 29 letters and an emoji the count reaches 31, and the 29 letters are kept;
        // exactly 30 units come back whole.
        const size_t kept = content.size() - rest.size();
        // A code point above 0xFFFF is a surrogate pair in UTF-16 and counts twice.
        units += TakeCharacter(rest) > 0xFFFF ? 2 : 1;
        if (units > PREVIEW_LENGTH)
            return fmt::format("{}...", content.substr(0, kept));
    }
    return std::string(content);
}

void MailUI::OnShow(const Args& /*args*/)
{
    _events.Add<DeleteMailEvent>(this, &MailUI::Refresh);
    Refresh();
}
}
