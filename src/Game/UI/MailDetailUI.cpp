/*
 * Shows one mail and collects its attachments. Refresh fills the dialog from the given mail and
 * keeps only its id, which Collect sends with the request.
 */
#include "Game/UI/MailDetailUI.h"

#include "Engine/UI/Layout.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/GreyableButton.h"
#include "Game/UI/Items/PetItemView.h"
#include "Game/UI/Items/Rewards.h"

namespace Game
{
void MailDetailUI::View::OnCreate()
{
    Rewards::BindCells(_rewardList);
    // An attached pet is only a kind until it has been collected.
    _rewardList.Bind<PetItemView, int>("Pet",
                                       [](int, PetItemView& cell, int type) { cell.Refresh(type, 0, false, true); });
    UIHelper::SetOnClick(_rewardBtn, [this] { Collect(); });
    UIHelper::SetOnClick(Dialog().Child("top/btn_close"), [this] { Close(); });
}

void MailDetailUI::View::Refresh(const pb::Mail& mail)
{
    _mid = mail.mid();
    _title.SetText(mail.title());
    _desc.SetText(mail.content());
    // Puts the scrolled text back at its origin, or the next mail would open where the last one
    // was left.
    _desc.GetTransform().Parent()->GetRect().SetAnchoredPosition({0, 0});

    _bot.SetActive(HasAttachments(mail));
    _rewardBtn.SetActive(HasAttachments(mail));
    SetUsable(_rewardBtn, CanCollect(mail));
    Layout::Rebuild(Dialog());

    _rewardList.Clear();
    // Each single pet gets a cell, so a count of 3 adds three, whereas an item entry stays one
    // cell whatever its count.
    for (const pb::StItemElem& pets : mail.petlist())
        for (int64_t i = 0; i < pets.count(); ++i)
            _rewardList.Add("Pet", pets.itemtype());
    for (const pb::StItemElem& item : mail.itemlist())
        _rewardList.Add("Item", item);
    _rewardList.GotoTop();
}

void MailDetailUI::View::Collect()
{
    // The dialog may show another mail by the time the answer comes. Comparing the captured id
    // with _mid keeps that mail's button from being disabled.
    Role().RewardMail(_mid, [this, mid = _mid](bool success) {
        if (success && mid == _mid)
            SetUsable(_rewardBtn, false);
    });
}
}
