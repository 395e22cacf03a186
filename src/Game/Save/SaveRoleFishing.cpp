/*
 * Lists the baits and fish that the role owns and runs a catch in two requests. StartFish names
 * the bait and stores the fishing event that the server answers with; FinishFish reports the
 * outcome, enters the event's fish in the illustrations and applies what was gained. Neither
 * passes a failure handler, so their callbacks are wired to success alone.
 */
#include "Game/Save/SaveRole.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/Operation.h"
#include "Gameconfig/const.pb.h"

namespace Game
{
ItemList SaveRole::GetFishBaits() const
{
    return GetItemsOfClass(Gameconfig::ITEM_CLASS_BAIT);
}

ItemList SaveRole::GetFishes() const
{
    return GetItemsOfClass(Gameconfig::ITEM_CLASS_FISH);
}

// The class comes from the data tables, not from the item, and entries with a count of 0 are left
// out.
ItemList SaveRole::GetItemsOfClass(int itemClass) const
{
    ItemList items;
    for (const pb::StItemElem& item : _itemMap)
        if (item.count() > 0 && DataManager::Instance().GetItemType(item.itemtype()) == itemClass)
            items.push_back(item);
    return items;
}

const pb::FishingElem* SaveRole::GetFishElem() const
{
    return _data.fishing().has_fishingevent() ? &_data.fishing().fishingevent() : nullptr;
}

void SaveRole::StartFish(const pb::StItemElem& bait, std::function<void(const pb::FishingElem&)> callback)
{
    pb::START_FISHING request;
    request.set_baittype(bait.itemtype());

    SendOperation(request, [this, callback](const pb::START_FISHING_RESULT& result) {
        Apply(result);
        *_data.mutable_fishing()->mutable_fishingevent() = result.fishingevent();
        Notify(callback, result.fishingevent());
    });
}

void SaveRole::FinishFish(bool success, std::function<void(const ItemList&)> callback)
{
    pb::COLLECT_FISH request;
    request.set_result(success ? 1 : 0);

    SendOperation(request, [this, callback](const pb::COLLECT_FISH_RESULT& result) {
        // A login may have taken the event away while the request was out.
        if (const int fish = _data.fishing().fishingevent().fishtype(); fish != 0)
            SetTempIllustration(pb::FISH, fish);
        // Sent even when the fish type was 0, so it also carries sightings that other calls have
        // queued.
        SetIllustration();
        _data.mutable_fishing()->mutable_fishingevent()->Clear();
        Apply(result);
        Notify(callback, GainedItems(result));
    });
}
}
