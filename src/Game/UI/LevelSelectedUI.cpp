/*
 * Runs the home screen's stage pager and the buttons around it. OnCreate wires the cells and the
 * clicks; Refresh, called from OnShow, subscribes to the events and redraws everything, and
 * OnClose drops those subscriptions. The pager's current index decides, through PlayableLevel,
 * whether the start button shows and which stage StartBattle enters. The chest's look and what
 * OpenChest does both follow from the idle time.
 */
#include "Game/UI/LevelSelectedUI.h"

#include "Components/LanChangeEvent.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Contact.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateBattle.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/Features.h"
#include "Game/UI/FirstIAPUI.h"
#include "Game/UI/IdleRewardUI.h"
#include "Game/UI/LevelPage.h"
#include "Game/UI/MailUI.h"
#include "Game/UI/SettingUI.h"
#include "Game/UI/SignUI.h"
#include "Gameconfig/iap.pb.h"

namespace Game
{
namespace
{
constexpr float PAGE_SPEED = 3000;

/// The shares of the longest idle time from which the chest looks half full, and full.
constexpr float HALF_FULL = 0.1f;
constexpr float FULL = 0.5f;

// Keeps fractions of a second for the chest's share; OpenChest cuts them off to whole seconds.
std::chrono::duration<double> IdleSpan()
{
    return SaveManager::Instance().Client().ServerTime() - Role().GetIdleTime();
}
}

void LevelSelectedUI::OnClose()
{
    if (View* view = GetView<View>())
        view->OnClose();
}

void LevelSelectedUI::View::OnCreate()
{
    _levelPage.SampleChildren();
    _levelPage.Bind<LevelPage, int>("Item", [](int, LevelPage& page, int level) { page.Refresh(level); });
    _levelPage.SetStopAtItem();
    _levelPage.SetScrollingSpeed(PAGE_SPEED);
    // The start button is checked again when the pager comes to rest, not for the pages it passes
    // on the way.
    _levelPage.SetOnStopListener([this] { RefreshStartButton(); });

    _startBtnText.SetText(std::to_string(DataManager::Instance().GetCostStrength()));
    UIHelper::SetOnClick(_startBtn, [this] { StartBattle(); });
    UIHelper::SetOnClick(_idleReward, [this] { OpenChest(); });
    UIHelper::SetOnClick(Safe().Child("book"), [] { OpenUI<BookUI>(); });
    UIHelper::SetOnClick(Safe().Child("btn_set"), [] { OpenUI<SettingUI>(); });
    UIHelper::SetOnClick(Safe().Child("mail"), [] { OpenUI<MailUI>(); });
    UIHelper::SetOnClick(_firstIap, [] { OpenUI<FirstIAPUI>(); });
    UIHelper::SetOnClick(_signReward, [] { OpenUI<SignUI>(); });
}

void LevelSelectedUI::View::Refresh()
{
    // OnClose removes these subscriptions, so they have to be added again on every show.
    Platform::OnUpdateAIHelpRedPoint.Add(this, [this] { RefreshSettingRedPoint(); });
    _events.Add<IAPFinishEvent>(this, &View::RefreshFirstIap);
    _events.Add<GotoDiscordEvent>(this, &View::RefreshSettingRedPoint);
    // The pages stay in sight while the language is chosen.
    _events.Add<LanChangeEvent>(&_levelPage, &ListView::RefreshVisible);

    RefreshPages();
    RefreshStartButton();
    RefreshIdleReward();
    _signReward.SetActive(Features::SHOP.IsOpen() && Role().CanSignReward());
    RefreshFirstIap();
    RefreshSettingRedPoint();
    // Sets the mail and book badges at once instead of leaving them to the next update.
    OnUpdate();
}

void LevelSelectedUI::View::OnClose()
{
    Platform::OnUpdateAIHelpRedPoint.Remove(this);
    _events.Clear();
}

void LevelSelectedUI::View::OnUpdate()
{
    _mailRedPoint.SetActive(Role().HasNewMail());
    _bookRedPoint.SetActive(Role().HasNoRewardIll());
}

void LevelSelectedUI::View::RefreshPages()
{
    // One page past the role's level is added as a preview, unless the stages run out: with 50
    // stages, level 7 gives 8 pages and level 50 gives 50.
    const int pages = std::min(DataManager::Instance().GetLevelCount(), Role().GetLevel() + 1);
    const float width = CanvasManager::Instance().GetCanvasResolution().x;
    _levelPage.Clear();
    for (int level = 1; level <= pages; ++level)
        _levelPage.Add("Item", level, false, width);
    // Pages count from 0, so a role at level 7 starts at index 6.
    _levelPage.Goto(Role().GetLevel() - 1, -1);
}

void LevelSelectedUI::View::RefreshStartButton() const
{
    _startBtn.SetActive(PlayableLevel().has_value());
}

void LevelSelectedUI::View::RefreshIdleReward()
{
    // With a longest time of 36000 seconds, 1800 give a share of 0.05 and skin "001", 9000 give
    // 0.25 and "002", and 18000 give 0.5 and "003".
    const double share = IdleSpan().count() / DataManager::Instance().GetIdleMaxRewardTime();
    _idleReward.SetSkin(share < HALF_FULL ? "001" : share < FULL ? "002" : "003");
}

void LevelSelectedUI::View::RefreshFirstIap()
{
    const FirstrechargeBean* offer = DataManager::Instance().GetFirstRecharge();
    // The null test has to come first, because the last condition reads the offer.
    _firstIap.SetActive(offer && Features::SHOP.IsOpen() && Role().CanBuy(offer->id(), offer->buylimit()));
}

void LevelSelectedUI::View::RefreshSettingRedPoint()
{
    _settingRedPoint.SetActive(Contact::HasUnreadSupportMessages() || !Contact::HasVisitedCommunity());
}

std::optional<int> LevelSelectedUI::View::PlayableLevel() const
{
    // Indices start at 0 and stages at 1. The preview page lies above the role's level and gives
    // nothing, and an index of -1 would be stage 0, which the lower bound rejects.
    const int level = _levelPage.GetCurrentIndex() + 1;
    return level >= 1 && level <= Role().GetLevel() ? std::optional(level) : std::nullopt;
}

void LevelSelectedUI::View::StartBattle() const
{
    // The cost is tested before the stage, so a tap with too little of it brings the notice
    // whichever page is in sight.
    if (Role().GetHp() < DataManager::Instance().GetCostStrength())
        return ShowNotEnough(ITEM_HP);

    // The button is still there while the pages glide to a stage that is locked.
    const std::optional<int> level = PlayableLevel();
    if (!level)
        return;
    // The stage has been read into a local by now, so the change of state no longer needs the
    // pager that Close takes away.
    CloseUI<GuideUI>();
    Close();
    FSMManager::Instance().ChangeTo<StateBattle>({*level});
}

void LevelSelectedUI::View::OpenChest()
{
    const auto span = std::chrono::duration_cast<std::chrono::seconds>(IdleSpan());
    // Below the minimum time the dialog gets the span alone, and no reward is requested.
    if (span.count() < DataManager::Instance().GetIdleRewardTime())
    {
        OpenUI<IdleRewardUI>({span});
        return;
    }
    // The dialog shows the span as it stood at the tap, however long the answer takes, while
    // RefreshIdleReward measures anew.
    Role().GetIdleReward([this, span](const ItemList& items, const PetList& pets) {
        RefreshIdleReward();
        OpenUI<IdleRewardUI>({span, items, pets});
    });
}
}
