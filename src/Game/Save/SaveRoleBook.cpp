/*
 * Tracks which enemies, skills and fish the player has seen and which of them have been rewarded.
 * A first sighting goes into the set of its kind and into a pending list; SetIllustration reports
 * the pending lists and trims them once the server has answered. RewardIllustration claims one
 * entry, and the HasNoReward queries compare the seen sets with the rewarded ones.
 */
#include "Game/Save/SaveRole.h"

#include "Game/Save/Operation.h"

namespace Game
{
namespace
{
// The sets have no defined order, so the ids are sorted to give callers the same ascending list
// for the same content.
std::vector<int> Sorted(const std::unordered_set<int>& ids)
{
    std::vector<int> sorted(ids.begin(), ids.end());
    std::ranges::sort(sorted);
    return sorted;
}

bool HasUnclaimed(const std::unordered_set<int>& seen, const std::unordered_set<int>& rewarded)
{
    return std::ranges::any_of(seen, [&rewarded](int id) { return !rewarded.contains(id); });
}
}

// A kind other than Monster and SKILL falls through to the fish set, so a new kind needs its own
// branch here and in Rewarded.
SaveRole::IdSet& SaveRole::Seen(pb::IllType illType)
{
    return illType == pb::Monster ? _enemyIllusions : illType == pb::SKILL ? _skillIllusions : _fishIllusions;
}

SaveRole::IdSet& SaveRole::Rewarded(pb::IllType illType)
{
    return illType == pb::Monster ? _enemyIllusionRewards
           : illType == pb::SKILL ? _skillIllusionRewards
                                  : _fishIllusionRewards;
}

void SaveRole::SetTempIllustration(pb::IllType illType, int type)
{
    // The insert succeeds on the first sighting alone: id 7 seen twice is queued once.
    if (Seen(illType).insert(type).second)
        _tempIllustrationInfos[illType].push_back(type);
}

void SaveRole::SetIllustration()
{
    pb::SET_ILLUSTRATION request;
    // A kind with nothing pending still gets an entry, with an empty type list.
    for (const pb::IllType kind : {pb::Monster, pb::SKILL, pb::FISH})
    {
        const std::vector<int>& pending = _tempIllustrationInfos[kind];
        pb::IllustrationInfo& info = *request.add_illustrationlist();
        info.set_kind(kind);
        info.mutable_typelist()->Assign(pending.begin(), pending.end());
    }

    // What has been seen since the request left stays for the next report.
    SendOperation(request, [this, request](const pb::SET_ILLUSTRATION_RESULT&) {
        for (const pb::IllustrationInfo& sent : request.illustrationlist())
            for (const int id : sent.typelist())
                std::erase(_tempIllustrationInfos[sent.kind()], id);
    });
}

void SaveRole::RewardIllustration(pb::IllType illType, int type, OnDone callback)
{
    pb::GET_ILLUSTRATION_REWARD request;
    request.set_kind(illType);
    request.set_type(type);

    const auto onSuccess = [this, illType, type, callback](const pb::GET_ILLUSTRATION_REWARD_RESULT& result) {
        Apply(result);
        ShowRewards(GainedItems(result), {}, "GUIDE_REWARDS_TITLE", "GUIDE_REWARDS_DES");
        // Marked before the callback runs, so a query made from there already counts the entry as
        // rewarded.
        Rewarded(illType).insert(type);
        Notify(callback, true);
    };
    SendOperation(request, onSuccess, Notifying(callback, false));
}

std::vector<int> SaveRole::GetEnemyBookInfo() const
{
    return Sorted(_enemyIllusions);
}

std::vector<int> SaveRole::GetSkillBookInfo() const
{
    return Sorted(_skillIllusions);
}

std::vector<int> SaveRole::GetFishBoolInfo() const
{
    return Sorted(_fishIllusions);
}

bool SaveRole::HasNoRewardEnemyIll() const
{
    // True when at least one seen enemy has no reward yet: seen {1, 2} with rewarded {1} gives
    // true, and an empty seen set gives false.
    return HasUnclaimed(_enemyIllusions, _enemyIllusionRewards);
}

bool SaveRole::HasNoRewardSkillIll() const
{
    return HasUnclaimed(_skillIllusions, _skillIllusionRewards);
}

bool SaveRole::HasNoRewardFishIll() const
{
    return HasUnclaimed(_fishIllusions, _fishIllusionRewards);
}
}
