/*
 * Reports the end of a battle and keeps the record in step with the answer. On success
 * BattleFinish syncs the record, sets the current stage, merges the battle log and adds the pets
 * before it calls back, so the callback finds these changes in place. GetLevelBattleCount reads
 * the merged logs.
 */
#include "Game/Save/SaveRole.h"

#include "Game/Save/Operation.h"

namespace Game
{
namespace
{
void MergeBattleLog(Repeated<pb::BattleLog>& logs, const pb::BattleLog& latest)
{
    // A stage without a log gets one here, so the loop below finds at least one entry to
    // overwrite.
    if (!FindBy(logs, &pb::BattleLog::stage, latest.stage()))
        *logs.Add() = latest;
    for (pb::BattleLog& log : logs)
        if (log.stage() == latest.stage())
            log = latest;
}
}

void SaveRole::BattleFinish(int level, const ItemList& itemList, const std::vector<pb::PetInfo>& petList, bool victory,
                            int time, OnRewards callback)
{
    pb::BATTLE_END request;
    request.set_battleresult(victory ? pb::VICTORY : pb::DEFEAT);
    request.set_stage(level);
    request.mutable_getpetlist()->Assign(petList.begin(), petList.end());
    request.mutable_itemlist()->Assign(itemList.begin(), itemList.end());
    request.set_battleduration(time);

    const auto onSuccess = [this, callback](const pb::BATTLE_END_RESULT& result) {
        SyncAll(result.sync());
        _data.set_currentstage(result.currentstage());
        if (result.has_battlelog())
            MergeBattleLog(*_data.mutable_profile()->mutable_battlelogs(), result.battlelog());
        AddPets(result.getpetlist());
        // An answer without a sync gives no item list but still a pet list; a failed request gives
        // neither.
        Notify(callback, result.has_sync() ? std::optional(GainedItems(result)) : std::nullopt, GainedPets(result));
    };
    SendOperation(request, onSuccess, Notifying(callback, std::nullopt, std::nullopt));
}

int SaveRole::GetLevelBattleCount(int level) const
{
    const pb::BattleLog* log = FindBy(_data.profile().battlelogs(), &pb::BattleLog::stage, level);
    return log ? static_cast<int>(log->count()) : 0;
}
}
