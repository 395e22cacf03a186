/*
 * Lists, reads, pays out and deletes the mails in the player's record. Collecting and deleting
 * share one way of granting attachments, and the received mark keeps a mail from paying twice.
 */
#include "LocalServer/Operations/Operations.h"

namespace LocalServer
{
namespace
{
// Searches this player's mails alone, so the id of another player's mail is not found here.
pb::Mail& OwnedMail(Player& player, int64_t mid)
{
    return Existing(FindBy(*player.Record().mutable_mails(), &pb::Mail::mid, mid));
}

// Does not look at the received mark itself: callers must check it first.
void GrantAttachments(Player& player, pb::Mail& mail)
{
    for (const pb::StItemElem& item : mail.itemlist())
        player.Grant(item.itemtype(), item.count());
    for (const pb::StItemElem& pet : mail.petlist())
        player.GrantPets(pet.itemtype(), pet.count());
    mail.set_isreceived(1);
}
}

void ListMail(const Context& context, const pb::GET_MAIL_LIST& request, pb::GET_MAIL_LIST_RESULT& result)
{
    // Offset 20 and limit 10 give the mails at indices 20 to 29. An offset past the end gives an
    // empty list.
    Require(request.offset() >= 0 && request.limit() >= 0);
    PlayerRecord& record = context.Player.Record();
    for (int i = request.offset(); i < record.mails_size() && result.maillist_size() < request.limit(); ++i)
        *result.add_maillist() = record.mails(i);
    record.set_hasunfetchedmail(false);
}

void ReadMail(const Context& context, const pb::READ_MAIL& request, pb::READ_MAIL_RESULT&)
{
    for (const int64_t mid : request.midlist())
        OwnedMail(context.Player, mid).set_isread(1);
}

void CollectMail(const Context& context, const pb::GET_MAIL_REWARD& request, pb::GET_MAIL_REWARD_RESULT&)
{
    for (const int64_t mid : request.midlist())
    {
        pb::Mail& mail = OwnedMail(context.Player, mid);
        // Also stops an id that is listed twice in one request, as its first turn has set the
        // mark.
        Require(mail.isreceived() == 0, pb::LIMIT);
        GrantAttachments(context.Player, mail);
    }
}

void DeleteMail(const Context& context, const pb::DELETE_MAIL& request, pb::DELETE_MAIL_RESULT&)
{
    auto& mails = *context.Player.Record().mutable_mails();
    for (const int64_t mid : request.midlist())
    {
        // What was never collected is granted now, since it would be lost with the mail.
        if (pb::Mail& mail = OwnedMail(context.Player, mid); mail.isreceived() == 0)
            GrantAttachments(context.Player, mail);
        mails.erase(std::ranges::find(mails, mid, &pb::Mail::mid));
    }
}
}
