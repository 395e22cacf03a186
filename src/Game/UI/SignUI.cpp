/*
 * Runs the login gifts, with one cell for each day. A cell pictures its reward once, when it is
 * built, while `Refresh` reads from the role whether the day is claimed or can be claimed. A click
 * claims through the role, whose callback shows the rewards and refreshes that cell alone.
 */
#include "Game/UI/SignUI.h"

#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Game/Data/DataManager.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"

namespace Game
{
SignUI::SignItem::SignItem(SceneObject& sceneObject, int index) : BaseBehaviour(sceneObject), _index(index)
{
    if (const Transform* pet = Find("Peticon"))
        _petItemView.emplace(pet->Owner());
    UIHelper::SetOnClick(Child("btn"), [this] { Click(); });

    // The last day's reward is pictured by the layout.
    if (index < DAYS)
        ShowReward();
}

void SignUI::SignItem::Refresh()
{
    _rewarded = Role().IsSignRewarded(_index);
    // A claimed day can't be claimable too, so the two marks set below never show together.
    _canReward = !_rewarded && Role().CanSignReward(_index);
    _time.SetText(Localize("EVENT_LOGIN_DAY", _index));
    _ed.SetActive(_rewarded);
    _choose.SetActive(_canReward);
}

void SignUI::SignItem::ShowReward()
{
    const auto [type, count, isPet] = DataManager::Instance().GetSignRewardInfo(_index);
    if (type == 0)
        return;

    Child<Text>("num").SetText(fmt::format("X{}", count));
    // A pet goes to the pet view and hides the icon. For an item the pet view gets 0 and the icon
    // shows the item's sprite.
    if (_petItemView)
        _petItemView->Refresh(isPet ? type : 0, 0, false, true);
    if (const Transform* icon = Find("icon"))
    {
        icon->SetActive(!isPet);
        if (!isPet)
            icon->Get<SpriteList>().Use(ResourceNumber(type));
    }
}

void SignUI::SignItem::Click()
{
    // Goes by the flags of the last `Refresh`. A claimed day ignores the click, and a day that is
    // not open yet gives a tip.
    if (_canReward)
        Role().SignReward(_index, [this](const ItemList& items, const PetList& pets) {
            ShowRewards(items, pets, "EVENT_LOGIN_REWARDS_TITLE", "EVENT_LOGIN_REWARDS_DES");
            Refresh();
        });
    else if (!_rewarded)
        ShowTips("EVENT_LOGIN_TIPS", _index);
}

void SignUI::View::OnCreate()
{
    // Days count from 1 and the array from 0, so "bg/1" is kept in `_items[0]`.
    for (int day = 1; day <= DAYS; ++day)
        _items[day - 1] = std::make_unique<SignItem>(Safe().Child(fmt::format("bg/{}", day)).Owner(), day);
    UIHelper::SetOnClick(Safe().Child("top/btn_close"), [this] { Close(); });
}

void SignUI::View::Refresh()
{
    for (const std::unique_ptr<SignItem>& item : _items)
        item->Refresh();
}
}
