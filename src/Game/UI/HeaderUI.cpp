/*
 * Keeps the resource counters in step with the save record. Resource events refresh all three,
 * while stamina is also reread on each update. A tap on the stamina counter opens a hint with the
 * time to the next point.
 */
#include "Game/UI/HeaderUI.h"

#include "Game/Config.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/Items/ItemLooks.h"

namespace Game
{
namespace
{
// Whole periods already elapsed are dropped and the rest is rounded up. With a period of 600
// seconds, say, and 1450 elapsed, 250 count towards the next point, 350 remain, and the result is
// 6.
int MinutesToNextStrength()
{
    constexpr std::chrono::seconds period(Config::HP_REFRESH_NEED_TIME);
    const auto elapsed = SaveManager::Instance().Client().ServerTime() - Role().GetLastRefreshHpTime();
    return static_cast<int>(std::chrono::ceil<std::chrono::minutes>(period - elapsed % period).count());
}
}

void HeaderUI::OnStart(const Args& /*args*/)
{
    _events.Add<ResUpdateEvent>(this, &HeaderUI::Refresh);
}

void HeaderUI::Refresh()
{
    if (View* view = GetView<View>())
        view->Refresh();
}

void HeaderUI::View::OnCreate()
{
    UIHelper::SetOnClick(_strengthRect, [this] { ShowStrengthHint(); });
}

void HeaderUI::View::Refresh()
{
    RefreshStrength();
    _coin.SetText(std::to_string(Role().GetSkarvelCoin()));
    _gold.SetText(std::to_string(Role().GetGold()));
}

void HeaderUI::View::RefreshStrength()
{
    _strength.SetText(CounterText(ITEM_HP, Role().GetHp()));
}

void HeaderUI::View::ShowStrengthHint() const
{
    // At the maximum there is no next point to announce.
    if (Role().GetHp() >= DataManager::Instance().GetMaxStrength())
        return;
    // The rect's height ignores the view's scale, so it is applied here: a height of 80 at scale
    // 0.5 gives 20.
    const float halfHeight = _strengthRect.Height() * GetTransform().LocalScale().y / 2;
    OpenUI<HintsUI>({_strengthRect.Position(), halfHeight, Localize("ACTION_POINT"),
                     Localize("ACTION_POINT_DES", MinutesToNextStrength()), HintsUI::Dir::Bottom});
}
}
