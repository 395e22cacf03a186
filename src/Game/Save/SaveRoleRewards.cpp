/*
 * Claims beginner, idle and purchase rewards and answers what may still be claimed or bought. The
 * success handlers bring the record up to date before they call back, so the callback can query it
 * at once. SyncBuyGold sends nothing: it takes a purchase result that has already arrived and
 * announces it with an event.
 */
#include "Game/Save/SaveRole.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/Operation.h"

namespace Game
{
// True while one of days 1 to 5 is missing from the claimed list; with days 1 to 4 claimed it is
// still true.
bool SaveRole::CanSignReward() const
{
    constexpr int DAYS[] = {1, 2, 3, 4, 5};
    return !std::ranges::all_of(DAYS, [this](int day) { return IsSignRewarded(day); });
}

bool SaveRole::IsSignRewarded(int index) const
{
    return Contains(_data.beginnerrewards(), index);
}

void SaveRole::SignReward(int index, OnClaimed callback)
{
    pb::BEGINNER_REWARD request;
    request.set_day(index);

    SendOperation(request, [this, callback](const pb::BEGINNER_REWARD_RESULT& result) {
        *_data.mutable_beginnerrewards() = result.beginnerrewards();
        Apply(result);
        Notify(callback, GainedItems(result), GainedPets(result));
    });
}

void SaveRole::GetIdleReward(OnClaimed callback)
{
    SendOperation(pb::GET_IDLE_REWARD(), [this, callback](const pb::GET_IDLE_REWARD_RESULT& result) {
        // The pets lie outside the sync, which is why they are added separately below.
        SyncAll(result.sync());
        *_data.mutable_lastidlerewardtime() = result.lastrewardtime();
        AddPets(result.getpetlist());
        Notify(callback, GainedItems(result), GainedPets(result));
    });
}

void SaveRole::SyncBuyGold(const pb::BUY_GOLD_RESULT& rsp)
{
    Apply(rsp);
    *_data.mutable_iapinfo() = rsp.iapinfo();
    // Triggered after the purchase info is replaced, so CanBuy already uses the new counts.
    EventManager::Instance().Trigger(IAPFinishEvent(rsp.identifier()));
}

// The count is the limit: with 3, two purchases still allow another and three do not. An id
// without a purchase entry passes whatever the limit.
bool SaveRole::CanBuy(int id, int count) const
{
    const pb::IapBuyInfo* bought = FindBy(_data.iapinfo().buyinfo(), &pb::IapBuyInfo::type, id);
    return !bought || bought->buycount() < count;
}

void SaveRole::BuyGoldFake(int type, OnRewards callback)
{
    pb::BUY_GOLD_FAKE request;
    request.set_type(type);

    const auto onSuccess = [this, callback](const pb::BUY_GOLD_FAKE_RESULT& result) {
        Apply(result);
        ShowRewards(GainedItems(result), GainedPets(result), "IAP_RESULT_TITLE", "IAP_RESULT_DES");
        Notify(callback, GainedItems(result), GainedPets(result));
    };
    SendOperation(request, onSuccess, Notifying(callback, std::nullopt, std::nullopt));
}
}
