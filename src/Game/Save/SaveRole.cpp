#include "Game/Save/SaveRole.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Config.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/Operation.h"

namespace Game
{
void SaveRole::Sync(const pb::Role& role)
{
    _data = role;
    _itemMap.clear();
    StoreItems(role.items());

    const auto toSet = [](const auto& ids) { return IdSet(ids.begin(), ids.end()); };
    const pb::StProfile& profile = role.profile();
    _tempIllustrationInfos.clear();
    _enemyIllusions = toSet(profile.monsterillustrations());
    _skillIllusions = toSet(profile.skillillustrations());
    _fishIllusions = toSet(profile.fishillustrations());
    _enemyIllusionRewards = toSet(profile.monsterillustrationreward());
    _skillIllusionRewards = toSet(profile.skillillustrationreward());
    _fishIllusionRewards = toSet(profile.fishillustrationreward());
}

int64_t SaveRole::GetRes(int type) const
{
    switch (type)
    {
    case ITEM_SKARVEL_COIN: return GetSkarvelCoin();
    case ITEM_GOLD: return GetGold();
    case ITEM_HP: return GetHp();
    default: return 0;
    }
}

int SaveRole::GetHp() const
{
    const int stored = _data.res().hp();
    const int maximum = DataManager::Instance().GetMaxStrength();
    if (stored >= maximum)
        return stored;

    const auto elapsed = SaveManager::Instance().Client().ServerTime() - GetLastRefreshHpTime();
    const auto regained = static_cast<int>(elapsed / std::chrono::seconds(Config::HP_REFRESH_NEED_TIME));
    return std::clamp(stored + regained, stored, maximum);
}

bool SaveRole::IsGuideFinish(int type) const
{
    return Contains(_data.tutorial(), type);
}

void SaveRole::FinishGuide(int type)
{
    if (IsGuideFinish(type))
        return;
    _data.add_tutorial(type);

    pb::SET_TUTORIAL request;
    request.set_tutorialid(type);
    SendOperation(request, [this](const pb::SET_TUTORIAL_RESULT& result) { SyncGuide(result.tutorial()); });
}

void SaveRole::SyncGuide(const google::protobuf::RepeatedField<int>& data)
{
    *_data.mutable_tutorial() = data;
}

void SaveRole::SyncAll(const pb::SyncAllItems& items)
{
    if (items.has_res())
        SyncRes(items.res());
    StoreItems(items.items());
}

void SaveRole::SyncRes(const pb::ResSync& res)
{
    const pb::ResSync old = std::exchange(*_data.mutable_res(), res);
    EventManager& events = EventManager::Instance();
    if (res.hp() != old.hp())
        events.Trigger(ResHPChangeEvent());
    if (res.gold() != old.gold())
        events.Trigger(ResGoldChangeEvent());
    if (res.skarvelcoin() != old.skarvelcoin())
        events.Trigger(ResCoinChangeEvent());

    *_data.mutable_lastrefreshhptime() = res.lastrefreshhptime();
    events.Trigger(ResUpdateEvent());
}

void SaveRole::StoreItems(const Repeated<pb::StItemElem>& items)
{
    for (const pb::StItemElem& item : items)
    {
        if (pb::StItemElem* known = FindBy(_itemMap, &pb::StItemElem::itemtype, item.itemtype()))
            *known = item;
        else
            _itemMap.push_back(item);
    }
}
}
