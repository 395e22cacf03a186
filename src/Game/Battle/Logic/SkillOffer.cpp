/*
 * Works out which skills and upgrades a drop may offer. A non-empty script for this stage and
 * battle decides alone and keeps its order. Otherwise the candidates come from the stage's pool,
 * or from upgrades only once four groups are held, and are shuffled. Draw then cuts the list to
 * its size.
 */
#include "Game/Battle/Logic/SkillOffer.h"

#include "Engine/Core/Ranges.h"
#include "Frameworks/Velkor/Utils/ArrayUtil.h"
#include "Game/Data/DataManager.h"

#include <ranges>

namespace Game::SkillOffer
{
namespace
{
constexpr size_t FULL_HAND = 4;

std::vector<int> UpgradesOf(const SkillsByGroup& heroSkills)
{
    std::vector<int> ids;
    for (const Ref<BattleSkill>& skill : heroSkills | std::views::values)
        for (const int id : skill->GetAttachableAttr())
        {
            // A modifier of 203 lets the upgrade through only if group 203 is held; one below 200
            // passes without a check.
            const int modifier = DataManager::Instance().GetSkillAttr(id).iconmodifier();
            if (modifier < COMBINATION || heroSkills.contains(modifier))
                ids.push_back(id);
        }
    return ids;
}

/// The stage's skills, where each one that the hero holds gives way to its upgrades.
std::vector<int> PoolOf(int level, const SkillsByGroup& heroSkills)
{
    std::vector<int> ids = DataManager::Instance().GetLevelDropSkills(level);
    // Backwards, so that erasing moves only entries already seen, and the upgrades appended at the
    // end are not looked up themselves.
    for (auto i = std::ssize(ids) - 1; i >= 0; --i)
        if (const auto held = heroSkills.find(ids[i]); held != heroSkills.end())
        {
            ids.erase(ids.begin() + i);
            std::ranges::copy(held->second->GetAttachableAttr(), std::back_inserter(ids));
        }
    return ids;
}
}

std::vector<int> Draw(int level, const SkillsByGroup& heroSkills, int battleCount)
{
    auto [ids, shuffle] = GetChooseSkillTypes(level, heroSkills, battleCount);
    if (shuffle)
        ArrayUtil::Shuffle(ids);
    ids.resize(std::min<size_t>(ids.size(), SIZE));
    // A structured binding is not moved from implicitly on return, so without std::move the vector
    // would be copied.
    return std::move(ids);
}

Candidates GetChooseSkillTypes(int level, const SkillsByGroup& heroSkills, int battleCount)
{
    const std::optional<std::string> order = DataManager::Instance().GetLevelDropSkillOrder(level, battleCount);
    if (order && !order->empty())
        return {GetChooseSkillTypes(*order, heroSkills), false};
    return {heroSkills.size() >= FULL_HAND ? UpgradesOf(heroSkills) : PoolOf(level, heroSkills), true};
}

std::vector<int> GetChooseSkillTypes(std::string_view order, const SkillsByGroup& heroSkills)
{
    const DataManager& data = DataManager::Instance();
    std::map<int, int> occurrences;
    std::vector<int> ids;
    for (const int id : DataManager::ParseIds(order))
    {
        if (!data.IsSkillAttr(id))
        {
            if (!heroSkills.contains(id))
                ids.push_back(id);
            continue;
        }
        // For 20801|20801 with the parent held and 20801 chosen once, the first entry fails (1 <
        // 1) and the second passes (1 < 2). With none chosen the first passes and Contains drops
        // the second.
        const int occurrence = ++occurrences[id];
        const auto parent = heroSkills.find(data.GetSkillAttr(id).parent());
        if (parent != heroSkills.end() && parent->second->GetAttrAttachedCount(id) < occurrence && !Contains(ids, id))
            ids.push_back(id);
    }
    return ids;
}
}
