/*
 * Fills the idle chest's dialog on opening and sends its rewards flying on closing. OnShow hands
 * the span and the rewards to the view's Refresh, which keeps the rewards as well as showing them,
 * since FlyRewards needs them again at the close. The cells must be bound in OnCreate before
 * Refresh can fill the list.
 */
#include "Game/UI/IdleRewardUI.h"

#include "Engine/UI/Layout.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/level.pb.h"

namespace Game
{
namespace
{
/// The time of day that the span comes to: whole days are left out.
std::string ClockText(std::chrono::seconds span)
{
    // 90061 seconds, which is a day and 3661 seconds, reads 01:01:01.
    const std::chrono::hh_mm_ss time(span % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

/// What the player's stage yields in an hour of its first idle item, on average.
int HourlyOutput()
{
    const DataManager& data = DataManager::Instance();
    const LevelBean& level = data.GetLevelConfigOrLast(Role().GetLevel());
    // Entry 0 of both lists is read below, so either one being empty gives 0.
    if (level.idlerewardsitemcount().empty() || level.idlerewardsitemweight().empty())
        return 0;
    // The weight counts in thousandths: 2 items at weight 500 make 1 per period, and with a period
    // of 600 seconds that is 6 an hour. The result is cut, not rounded.
    const float perPeriod = static_cast<float>(level.idlerewardsitemcount(0) * level.idlerewardsitemweight(0)) / 1000;
    return static_cast<int>(perPeriod * (3600 / static_cast<float>(data.GetIdleRewardTime())));
}
}

void IdleRewardUI::OnShow(const Args& args)
{
    GetView<View>()->Refresh(args.Get<std::chrono::seconds>(0), {args.GetOr<ItemList>(1), args.GetOr<PetList>(2), {}});
}

void IdleRewardUI::OnClose()
{
    if (View* view = GetView<View>())
        view->FlyRewards();
}

void IdleRewardUI::View::OnCreate()
{
    Rewards::BindCells(_rewardItemsView);
    for (const std::string_view button : {"top/btn_close", "bottom/Button2"})
        UIHelper::SetOnClick(Dialog().Child(button), [this] { Close(); });
}

void IdleRewardUI::View::Refresh(std::chrono::seconds span, Rewards rewards)
{
    _time.SetText(Localize("IDLE_REWARDS_TIME", ClockText(span)));
    _num.SetText(Localize("IDLE_REWARDS_COIN_OUTPUT", HourlyOutput()));

    _rewards = std::move(rewards);
    const bool isEmpty = _rewards.Count() == 0;
    _chest.SetSkin(isEmpty ? "001" : "003");
    _empty.SetActive(isEmpty);
    _rewardItemsView.SetActive(!isEmpty);
    _rewards.ShowIn(_rewardItemsView);
    Layout::Rebuild(Dialog());
}
}
