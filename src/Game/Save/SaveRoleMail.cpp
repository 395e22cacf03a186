/*
 * Keeps a local copy of the role's mails and changes it after the server has agreed. GetMailList
 * replaces the copy; reading, deleting and claiming each send a list of mail ids and, on success,
 * update the matching mails and trigger an event with the same ids. These requests go through
 * SendQuietly, and a failed delete or claim reaches the caller as false.
 */
#include "Game/Save/SaveRole.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/Operation.h"

namespace Game
{
namespace
{
constexpr int MAX_MAILS = 200;

// Serves the request types that carry a midlist, so the three mail operations build theirs alike.
template <typename Request>
Request RequestFor(const std::vector<int64_t>& mids)
{
    Request request;
    request.mutable_midlist()->Assign(mids.begin(), mids.end());
    return request;
}

bool IsAmong(const pb::Mail& mail, const std::vector<int64_t>& mids)
{
    return Contains(mids, mail.mid());
}

template <typename Result>
void ShowMailRewards(const Result& result)
{
    ShowRewards(GainedItems(result), GainedPets(result), "MAIL_REWARDS_TITLE", "MAIL_REWARDS_DES");
}
}

void SaveRole::GetMailList()
{
    pb::GET_MAIL_LIST request;
    request.set_limit(MAX_MAILS);
    SendQuietly(request, [this](const pb::GET_MAIL_LIST_RESULT& result) { _mails = ToList(result.maillist()); });
}

bool SaveRole::HasNewMail() const
{
    return FindBy(_mails, &pb::Mail::isread, 0) != nullptr;
}

std::vector<pb::Mail> SaveRole::GetMails() const
{
    // Filters and sorts a copy, so GetMail can still find a mail that is flagged as deleted.
    std::vector<pb::Mail> mails = _mails;
    std::erase_if(mails, [](const pb::Mail& mail) { return mail.isdelete() != 0; });
    // Unread mails come first, then lower ids: read 5, unread 9 and unread 7 come out as 7, 9, 5.
    std::ranges::stable_sort(mails, {}, [](const pb::Mail& mail) { return std::pair(mail.isread(), mail.mid()); });
    return mails;
}

const pb::Mail* SaveRole::GetMail(int64_t id) const
{
    // Points into _mails, so the pointer must not be kept across a reload or a deletion; null for
    // an unknown id.
    return FindBy(_mails, &pb::Mail::mid, id);
}

void SaveRole::ReadMail(const std::vector<int64_t>& mids)
{
    SendQuietly(RequestFor<pb::READ_MAIL>(mids), [this, mids](const pb::READ_MAIL_RESULT&) {
        for (pb::Mail& mail : _mails)
            if (IsAmong(mail, mids))
                mail.set_isread(1);
        EventManager::Instance().Trigger(ReadMailEvent(mids));
    });
}

void SaveRole::DeleteMail(const std::vector<int64_t>& mids, OnDone callback)
{
    const auto onSuccess = [this, mids, callback](const pb::DELETE_MAIL_RESULT& result) {
        Apply(result);
        // A deletion may bring items or pets with it; without them no reward screen is shown.
        if (!result.sync().getitemlist().empty() || !result.getpetlist().empty())
            ShowMailRewards(result);
        // Removed before the event, so that a listener does not find the mails in the list.
        std::erase_if(_mails, [&mids](const pb::Mail& mail) { return IsAmong(mail, mids); });
        EventManager::Instance().Trigger(DeleteMailEvent(mids));
        Notify(callback, true);
    };
    SendQuietly(RequestFor<pb::DELETE_MAIL>(mids), onSuccess, Notifying(callback, false));
}

void SaveRole::RewardMail(const std::vector<int64_t>& mids, OnDone callback)
{
    const auto onSuccess = [this, mids, callback](const pb::GET_MAIL_REWARD_RESULT& result) {
        for (pb::Mail& mail : _mails)
            if (IsAmong(mail, mids))
                mail.set_isreceived(1);
        EventManager::Instance().Trigger(RewardMailEvent(mids));
        Apply(result);
        ShowMailRewards(result);
        Notify(callback, true);
    };
    SendQuietly(RequestFor<pb::GET_MAIL_REWARD>(mids), onSuccess, Notifying(callback, false));
}
}
