// DataManager's look-ups of pets, talents, guides, items, fishing, the gacha and sign-in.
#include "Game/Data/DataManager.h"

#include "Game/Data/TableRows.h"
#include "Game/Save/SaveManager.h"

#include "Gameconfig/eventlogin.pb.h"
#include "Gameconfig/fish.pb.h"
#include "Gameconfig/gacha.pb.h"
#include "Gameconfig/item.pb.h"
#include "Gameconfig/level.pb.h"
#include "Gameconfig/pet.pb.h"
#include "Gameconfig/player.pb.h"
#include "Gameconfig/talent.pb.h"
#include "Gameconfig/tutorial.pb.h"

namespace Game::Data
{
using namespace Gameconfig;

namespace
{
constexpr int LOWEST_GACHA_RARITY = 2;

/// The guide that hands out a second pet, and the stage after which everyone has room for one.
constexpr int FREE_DRAW_GUIDE = 8;
constexpr int LAST_STAGE_WITH_ONE_PET = 3;
}

int DataManager::GetPetRareColorIndex(int petType) const
{
    const int rare = GetPetRare(petType);
    // Rarities up to 3 are their own index. Above that, 4 to 6 share index 4, 7 to 10 share 5, 11
    // to 14 share 6, and from 15 on it is 7. A pet type of 10112 has rarity 12 and so gets 6.
    if (rare < 4)
        return rare;
    if (rare < 7)
        return 4;
    if (rare < 11)
        return 5;
    return rare < 15 ? 6 : 7;
}

const PetcombineBean* DataManager::GetPetMergeConfig(int type) const
{
    // The merge table is keyed by rarity alone: the types 10105 and 20305 both look up row 5.
    return FindRow(GetData<PetcombineWarpBean>(PET_MERGE_KEY).petcombinemap(), GetPetRare(type));
}

int DataManager::GetPetMaxLevel() const
{
    const auto& steps = GetData<PetleveluplevelWarpBean>(PET_LEVEL_UP_LEVEL).petleveluplevelarray();
    // Takes the last row's level as the highest, so the rows must be in ascending order of level.
    return At(steps, steps.size() - 1, PET_LEVEL_UP_LEVEL).level();
}

LevelUpCost DataManager::GetPetLevelUpFishInfo(int basePetType, int level) const
{
    // The cost joins two tables: the kind of pet decides which material is needed, and the current
    // level decides its rarity and amount. The first key is the base type, as GetPetBaseType gives
    // it, not the full pet type.
    const auto& kinds = GetData<PetleveluptypeWarpBean>(PET_LEVEL_UP_TYPE).petleveluptypemap();
    const auto& steps = GetData<PetleveluplevelWarpBean>(PET_LEVEL_UP_LEVEL).petleveluplevelmap();
    const auto& kind = RequireRow(kinds, basePetType, PET_LEVEL_UP_TYPE);
    const auto& step = RequireRow(steps, level, PET_LEVEL_UP_LEVEL);
    return {kind.materialtype(), step.materialrare(), step.materialcount()};
}

int DataManager::GetPetLevelUpFishType(int fishRare, Const mat) const
{
    // If several fish share the rarity and the material, the answer rests on ScanRows, which
    // yields a single row.
    const FishBean* fish = ScanRows(GetData<FishWarpBean>(ITEM_FISH).fisharray(), [&](const FishBean& row) {
        return row.rare() == fishRare && row.materialtype() == mat;
    });
    return fish ? fish->type() : 0;
}

int DataManager::GetPetLevelAtk(int level) const
{
    int attack = 0;
    for (const auto& step : GetData<PetleveluplevelWarpBean>(PET_LEVEL_UP_LEVEL).petleveluplevelarray())
    {
        // A row holds the gain of the step away from its level, so the pet's own level is not
        // added yet: level 3 sums the rows 1 and 2. Stopping here instead of skipping relies on
        // ascending rows.
        if (step.level() >= level)
            break;
        attack += step.baseatkup();
    }
    return attack;
}

int DataManager::GetUnlockPetCount(int level) const
{
    const int slots = GetLevelConfigOrLast(level).petunlock();
    const SaveRole& role = SaveManager::Instance().Role();
    // The second slot depends on the saved progress of the player, not on the stage passed in.
    // Finishing the guide opens it early, since that guide hands out a pet that needs a place.
    const bool hasSecondSlot = role.GetLevel() > LAST_STAGE_WITH_ONE_PET || role.IsGuideFinish(FREE_DRAW_GUIDE);
    // This can only raise the table's number: 1 becomes 2, while 3 stays 3.
    return hasSecondSlot ? std::max(2, slots) : slots;
}

const DataManager::Rows<TalenttreeBean>& DataManager::GetTalentTree() const
{
    return GetData<TalenttreeWarpBean>(TALENT_TREE_INFO).talenttreearray();
}

int DataManager::GetTalentTreeCount() const
{
    const auto& tree = GetTalentTree();
    // Reads the depth from the last row, so the tree must be sorted by level.
    return tree.empty() ? 0 : tree.rbegin()->level();
}

const TalenttreeBean* DataManager::GetTalentLevelConfig(int level) const
{
    return FindRow(GetData<TalenttreeWarpBean>(TALENT_TREE_INFO).talenttreemap(), level);
}

const TalentpointBean& DataManager::GetTalentPoint(int type) const
{
    return RequireRow(GetData<TalentpointWarpBean>(TALENT_POINT_INFO).talentpointmap(), type, TALENT_POINT_INFO);
}

const TutorialBean& DataManager::GetGuideInfo(int type) const
{
    return RequireRow(GetData<TutorialWarpBean>(GUIDE_INFO).tutorialmap(), type, GUIDE_INFO);
}

Const DataManager::GetItemType(int type) const
{
    // A page covers a range of types with both ends included, so a page from 100 to 199 holds 100
    // and 199. An item needs no row of its own to have a class.
    const auto holdsType = [type](const ItempageBean& page) { return page.min() <= type && type <= page.max(); };
    const ItempageBean* page = ScanRows(GetData<ItempageWarpBean>(ITEM_PAGE_INFO).itempagearray(), holdsType);
    return page ? page->type() : Const::NONE;
}

int DataManager::GetFishCount() const
{
    return GetData<FishWarpBean>(ITEM_FISH).fisharray_size();
}

QTEInfo DataManager::GetPetQTEInfo(int type) const
{
    const FishBean& fish = RequireRow(GetData<FishWarpBean>(ITEM_FISH).fishmap(), type, ITEM_FISH);
    return {fish.qtegreenpercent(), fish.qtemovespeed()};
}

int DataManager::GetFishPointerSpeed() const
{
    return At(GetData<FishconfigWarpBean>(FISH_CONFIG).fishconfigarray(), 0, FISH_CONFIG).qtehandspeed();
}

const FishbaitBean* DataManager::GetFishBait(int type) const
{
    return ScanRows(GetData<FishbaitWarpBean>(FISH_BAIT).fishbaitarray(),
                    [type](const FishbaitBean& bait) { return bait.type() == type; });
}

std::vector<std::vector<const Gachapetweight1Bean*>> DataManager::GetGachaRatioPets() const
{
    std::vector<std::vector<const Gachapetweight1Bean*>> groups;
    for (const auto& pet : GetData<Gachapetweight1WarpBean>(GACHA_INFO).gachapetweight1array())
    {
        // Rarity 2 becomes group 0, rarity 3 becomes group 1, and so on.
        const int group = pet.petrare() - LOWEST_GACHA_RARITY;
        // A group may only be opened directly after the one before it. Rows of rarity 2, 2, 3 fill
        // the groups 0, 0, 1, but a 4 following the first 2 asks for group 2 while only one
        // exists, and throws. This leaves no group empty.
        if (group < 0 || group > std::ssize(groups))
            throw Error("The rarity of row {} is out of order in {}", pet.pettype(), GACHA_INFO);
        if (group == std::ssize(groups))
            groups.emplace_back();
        groups[group].push_back(&pet);
    }
    return groups;
}

bool DataManager::IsSignRewardOpen() const
{
    const auto& rows = GetData<EventloginconfigWarpBean>(SIGN_CONFIT_INFO).eventloginconfigarray();
    return At(rows, 0, SIGN_CONFIT_INFO).isopen() == 1;
}

SignReward DataManager::GetSignRewardInfo(int index) const
{
    // Takes the first slot whose type is not 0 and ignores the slots after it, so a day shows a
    // single reward. If no slot is filled, the result is a default SignReward.
    const auto firstOf = [](const auto& types, const auto& counts, bool isPet) -> SignReward {
        for (int i = 0; i < types.size(); ++i)
        {
            if (types[i] != 0)
                return {types[i], At(counts, i, SIGN_INFO), isPet};
        }
        return {};
    };

    const auto& day =
        RequireRow(GetData<EventloginrewardsWarpBean>(SIGN_INFO).eventloginrewardsmap(), index, SIGN_INFO);
    const SignReward pet = firstOf(day.rewardspettype(), day.rewardspetcount(), true);
    // A pet goes before an item when the day has both. IsPet tells whether a pet was found, so the
    // items are searched only without one.
    return pet.IsPet ? pet : firstOf(day.rewardsitemtype(), day.rewardsitemcount(), false);
}

int DataManager::GetMaxStrength() const
{
    // This and the getters after it read the one row of the player table, at each call, so they
    // follow a new Load at once.
    return GetPlayerConfig().actionpointsmax();
}

int DataManager::GetCostStrength() const
{
    return GetPlayerConfig().actionpointsneed();
}

int DataManager::GetCostCachaOne() const
{
    return GetPlayerConfig().gachaneedskarvelscoinone();
}

int DataManager::GetCostCachaTen() const
{
    return GetPlayerConfig().gachaneedskarvelscointen();
}

int DataManager::GetIdleRewardTime() const
{
    return GetPlayerConfig().idlerewardsoutputtimesecond();
}

int DataManager::GetIdleMaxRewardTime() const
{
    return GetPlayerConfig().idlerewardsoutputmaxsecond();
}
}
