/*
 * Fills the rows of the shop's list and handles the clicks on them. `LotteryItem` asks the role
 * for a draw and opens the result from the callback. `LineItem` wraps each place in its layout in
 * an `IAPItem` and hands it a pack or null, and a click on a pack goes to `BillingManager`.
 * `CheckMonthBuy` measures a pack against a minor's limits, with the month's total and the last
 * purchase date kept in the player preferences.
 */
#include "Game/UI/ShopCells.h"

#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Billing/BillingManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/CNA/CNAfangchenmiUI.h"
#include "Game/UI/GachaEffUI.h"
#include "Game/UI/GachaRatioUI.h"
#include "Game/UI/Guides.h"

#include "Gameconfig/iap.pb.h"

namespace Game
{
namespace
{
constexpr int FIRST_PACK_ID = 1001;

// Sub-steps of the free draw's guide.
constexpr int GUIDE_AT_SHOP_TAB = 1;
constexpr int GUIDE_AT_FREE_BUTTON = 2;

constexpr auto MONTH_TOTAL_KEY = "MONTH_BUY";
constexpr auto LAST_PURCHASE_KEY = "LAST_MONTH_BUY";

/// In yuan.
struct SpendingLimit
{
    float Single;
    float Monthly;
    int Notice;
};

constexpr SpendingLimit LIMIT_UNDER_16{50, 200, CNAfangchenmiUI::PAY_LIMIT_8_TO_16};
constexpr SpendingLimit LIMIT_FROM_16{100, 400, CNAfangchenmiUI::PAY_LIMIT_FROM_16};

/// `date` is written as 2026-3-9. One that cannot be read lies in no month.
bool IsInMonth(std::string_view date, std::chrono::year_month month)
{
    const std::vector<std::string_view> parts = TextUtils::Split(date, '-');
    if (parts.size() != 3)
        return false;

    // A part that does not parse becomes 0. Month 0 or day 0 then fails `ok()`, and year 0 does
    // not match the current month.
    const auto number = [&parts](size_t index) { return TextUtils::Parse<int>(parts[index]).value_or(0); };
    const std::chrono::year_month_day day = std::chrono::year(number(0)) / number(1) / number(2);
    return day.ok() && day.year() / day.month() == month;
}
}

ShopUI::LotteryItem::LotteryItem(SceneObject& sceneObject) : BaseCell(sceneObject)
{
    _limitText.SetActive(false);
    _one.SetOnClick([this] { Gacha(1, false); });
    _ten.SetOnClick([this] { Gacha(10, false); });
    UIHelper::SetOnClick(_free, [this] {
        // The guide may be open and leading to this very button. If it is not, the call does
        // nothing.
        CloseUI<GuideUI>();
        Gacha(1, true);
    });
    UIHelper::SetOnClick(Child("Buttoninfo"), [] { OpenUI<GachaRatioUI>(); });
}

void ShopUI::LotteryItem::Refresh()
{
    // Each time, since the language may have changed.
    const DataManager& data = DataManager::Instance();
    _one.SetInfo(ITEM_SKARVEL_COIN, data.GetCostCachaOne(), Localize("GACHA_BUTTON_1"));
    _ten.SetInfo(ITEM_SKARVEL_COIN, data.GetCostCachaTen(), Localize("GACHA_BUTTON_10"));
    RefreshFree();

    if (Role().GetLastingGuide() == Guide::FREE_DRAW && Role().GetSubGuide() == GUIDE_AT_SHOP_TAB)
        AsyncManager::Instance().WaitFrame(1, [this] { ContinueGuide(Guide::FREE_DRAW, GUIDE_AT_FREE_BUTTON, _free); });
}

void ShopUI::LotteryItem::RefreshFree()
{
    const bool isFree = Role().HasFreeGacha();
    _one.SetActive(!isFree);
    _free.SetActive(isFree);
}

void ShopUI::LotteryItem::Gacha(int count, bool free)
{
    Role().Gacha(count, free, [this](const std::optional<PetList>& pets) {
        // Without pets there is no result to open. The buttons are refreshed either way, since the
        // role decides whether a free draw is left.
        if (pets && !pets->empty())
            OpenUI<GachaEffUI>({*pets});
        RefreshFree();
    });
}

ShopUI::IAPItem::IAPItem(SceneObject& sceneObject) : BaseCell(sceneObject)
{
    UIHelper::SetOnClick(GetTransform(), [this] { BuyItem(); });
}

void ShopUI::IAPItem::Refresh(const SkarvelscoinBean* pack)
{
    // Stored even when null, so that `BuyItem` does nothing and `CheckMonthBuy` refuses for an
    // empty place.
    _info = pack;
    SetActive(pack != nullptr);
    if (!pack)
        return;

    // Ids count up from 1001. Pack 1003 has position 2, so it uses picture number 3 and switches
    // on the effect at index 2, with the other effects off.
    const int position = pack->id() - FIRST_PACK_ID;
    _icon.Use(position + 1);
    for (int i = 0; i < std::ssize(_effs); ++i)
        _effs[i]->SetActive(i == position);
    _cost.SetText(std::to_string(pack->count().empty() ? 0 : pack->count(0)));
    _price.SetText(BillingManager::Instance().GetProductPrice(pack->identifier()));
}

void ShopUI::IAPItem::BuyItem() const
{
    if (_info)
        BillingManager::Instance().Buy(_info->id(), 0);
}

bool ShopUI::IAPItem::CheckMonthBuy(bool isUnder16) const
{
    if (!_info)
        return false;

    PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(DateTime::Now().Wall()));
    const bool boughtThisMonth = IsInMonth(prefs.GetString(LAST_PURCHASE_KEY), today.year() / today.month());
    // If the last purchase was in another month, or its date cannot be read, the stored total is
    // ignored and the sum starts from this pack alone.
    const float total = _info->cnyprice() + (boughtThisMonth ? prefs.GetFloat(MONTH_TOTAL_KEY) : 0);

    const SpendingLimit& limit = isUnder16 ? LIMIT_UNDER_16 : LIMIT_FROM_16;
    // Reaching a limit exactly is still allowed. Under 16, with 180 spent this month, a pack of 20
    // makes 200 and passes, while one of 30 makes 210 and opens the notice. A pack over 50 is
    // refused whatever the total.
    if (_info->cnyprice() > limit.Single || total > limit.Monthly)
    {
        OpenUI<CNAfangchenmiUI>({limit.Notice});
        return false;
    }
    prefs.SaveFloat(MONTH_TOTAL_KEY, total);
    prefs.SaveString(LAST_PURCHASE_KEY,
                     fmt::format("{}-{}-{}", static_cast<int>(today.year()), static_cast<unsigned>(today.month()),
                                 static_cast<unsigned>(today.day())));
    prefs.Save();  // A crash must not reopen the month's allowance.
    return true;
}

ShopUI::LineItem::LineItem(SceneObject& sceneObject) : BaseCell(sceneObject)
{
    // The layout decides how many places a line has, one for each child.
    for (const Transform* place : GetTransform().Children())
        _iapItems.push_back(std::make_unique<IAPItem>(place->Owner()));
}

void ShopUI::LineItem::Refresh(const Packs& packs)
{
    // Places beyond the end of `packs` get null as well, and so are hidden.
    for (size_t i = 0; i < _iapItems.size(); ++i)
        _iapItems[i]->Refresh(i < packs.size() ? packs[i] : nullptr);
}
}
