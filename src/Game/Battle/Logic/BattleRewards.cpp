/*
 * Decides before the fighting which enemies carry skills, items and pets, then adds up what the
 * player picks up. CulEnemyDrops fills the drop tables, CarriesSkill, ItemsOf and PetsOf read
 * them, and ColItem and ColPet merge what was collected into running totals. Finish adds the
 * first-clear rewards to those same totals and returns copies. CulEnemyDrops has to run first,
 * because CarriesSkill indexes its table without a check.
 */
#include "Game/Battle/Logic/BattleRewards.h"

#include "Engine/Core/Random.h"
#include "Frameworks/Velkor/Utils/ArrayUtil.h"
#include "Game/Battle/BattleUtils.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/level.pb.h"

namespace Game
{
namespace
{
template <class Value>
const Value* FindIn(const std::map<int, Value>& map, int key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
}

std::vector<int> EnemiesOf(const LevelorderBean& wave)
{
    std::vector<int> types;
    // The shorter list sets the number of groups, and a negative count adds nothing. Types 101,
    // 102, 103 with counts 2, -1 give 101, 101.
    for (int group = 0; group < std::min(wave.enemytype_size(), wave.enemycount_size()); ++group)
        types.insert(types.end(), std::max(wave.enemycount(group), 0), wave.enemytype(group));
    return types;
}

void BattleRewards::CulEnemyDrops(int level, const std::vector<const LevelorderBean*>& waves)
{
    int enemyCount = 0;
    int bossCount = 0;
    for (const LevelorderBean* wave : waves)
    {
        const std::vector<int> types = EnemiesOf(*wave);
        const int size = static_cast<int>(types.size());
        enemyCount += size;
        bossCount += static_cast<int>(std::ranges::count_if(types, [](int type) { return type > 200; }));
        // One entry is added per wave, even when it is empty, so that the position in the list
        // stays equal to the wave index that CarriesSkill uses.
        _skillDrops.push_back(BattleUtils::GetRandomNumber(0, size, wave->dropskillcount()));
    }

    for (const auto& [item, rate] : DataManager::Instance().GetLevelDropItems(level))
        if (BattleUtils::Chance(rate))
            ShareOut(item, enemyCount);
    for (const auto& [type, rate] : DataManager::Instance().GetLevelDropPets(level))
        if (BattleUtils::Chance(rate))
            _petDrops[Random::Range(1, bossCount + 1)].push_back(type);
}

const ItemList* BattleRewards::ItemsOf(int index) const
{
    return FindIn(_itemDrops, index);
}

const std::vector<int>* BattleRewards::PetsOf(int bossIndex) const
{
    return FindIn(_petDrops, bossIndex);
}

void BattleRewards::ColItem(const ItemList& items)
{
    for (const pb::StItemElem& item : items)
    {
        const auto held = std::ranges::find(_realItemRewards, item.itemtype(), &pb::StItemElem::itemtype);
        if (held == _realItemRewards.end())
            _realItemRewards.push_back(item);
        else
            held->set_count(held->count() + item.count());
    }
}

void BattleRewards::ColPet(const std::vector<int>& petTypes)
{
    for (const int type : petTypes)
    {
        const auto held = std::ranges::find(_realPetRewards, type, &pb::PetInfo::type);
        // A new entry starts with a count of 0, so the increment below serves both cases: three
        // pets of one type end as one entry with count 3.
        pb::PetInfo& pet = held == _realPetRewards.end() ? _realPetRewards.emplace_back() : *held;
        pet.set_type(type);
        pet.set_count(pet.count() + 1);
    }
}

BattleRewards::Haul BattleRewards::Finish(int level, bool isVic)
{
    // First-clear rewards are due only for a victory on the very level that the role has saved at
    // this moment. They go into the running totals, so calling this twice would add them twice.
    if (isVic && SaveManager::Instance().Role().GetLevel() == level)
    {
        for (const Data::PetDrop& pet : DataManager::Instance().GetLevelFirstDropPets(level))
            ColPet({pet.Type});
        for (const Data::ItemDrop& item : DataManager::Instance().GetLevelFirstDropItems(level))
            ColItem({item.Item});
    }
    return {_realItemRewards, _realPetRewards};
}

void BattleRewards::ShareOut(const pb::StItemElem& item, int enemyCount)
{
    const std::vector<int> carriers = ArrayUtil::Shuffle(enemyCount);
    int64_t rest = item.count();
    // There is one part per ten enemies, but no more parts than units of the item. With 35 enemies
    // and 100 units there are 3 parts; with fewer than ten enemies there are none and nothing is
    // handed out.
    const int64_t parts = std::min<int64_t>(rest, enemyCount / 10);
    for (int64_t part = 0; part < parts; ++part)
    {
        int64_t share = rest;
        if (part < parts - 1)
        {
            // The even share is worked out again from what is left, and the last part takes the
            // whole rest, so the sum stays exact. For 100 in 3 parts, factors of 1.0 and 0.5 give
            // 33, then 16, then 51. The factor's top of 1.5 still leaves at least 1 for each later
            // part.
            const auto even = static_cast<float>(rest / (parts - part));
            share = std::max<int64_t>(1, static_cast<int64_t>(Random::Range(0.2f, 1.5f) * even));
        }
        rest -= share;
        _itemDrops[carriers[part]].emplace_back(item).set_count(share);
    }
}
}
