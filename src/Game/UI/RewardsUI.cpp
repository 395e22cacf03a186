/*
 * Fills the reward dialog and sends the rewards flying when it closes. `OnShow` passes the opened
 * lists to the view, which picks the grid or the scrolling list by the number of entries. The
 * screen keeps its own copy of the texts, so `SetText` works before the view exists as well as
 * after.
 */
#include "Game/UI/RewardsUI.h"

#include "Engine/UI/Layout.h"

namespace Game
{
void RewardsUI::View::OnCreate()
{
    Rewards::BindCells(_rewardItemsView);
    Rewards::BindCells(_rewardList);
    UIHelper::SetOnClick(Dialog().Child("btn/Buttonbig"), [this] { Close(); });
}

void RewardsUI::View::SetText(const std::string& title, const std::string& desc)
{
    _title.SetText(title);
    _desc.SetText(desc);
}

void RewardsUI::View::Show(Rewards rewards)
{
    _rewards = std::move(rewards);
    // Exactly 20 entries still fit the grid, and 21 go to the list. With none, both stay hidden.
    const bool scrolls = _rewards.Count() > GRID_CAPACITY;
    _rewardList.SetActive(scrolls);
    _rewardItemsView.SetActive(!scrolls && _rewards.Count() > 0);
    if (scrolls)
        _rewards.ShowIn(_rewardList);
    else
        _rewards.ShowIn(_rewardItemsView);
    Layout::Rebuild(Dialog());
}

void RewardsUI::SetText(std::string title, std::string desc)
{
    _titleText = std::move(title);
    _descText = std::move(desc);
    if (View* view = GetView<View>())
        view->SetText(_titleText, _descText);
}

void RewardsUI::OnShow(const Args& args)
{
    View& view = *GetView<View>();
    view.Show({args.GetOr<ItemList>(0), args.GetOr<PetList>(1), args.GetOr<ItemList>(2)});
    if (!_titleText.empty())
        view.SetText(_titleText, _descText);
}

void RewardsUI::OnClose()
{
    if (View* view = GetView<View>())
        view->FlyRewards();
}
}
