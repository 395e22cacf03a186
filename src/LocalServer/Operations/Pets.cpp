/*
 * Answers the requests that place pets in the formation, merge them, raise their level and reset
 * it. The formation holds copies of pets from the role's list, and the two must agree: SetLevel
 * writes a level to both, and a pet with a place cannot be merged. Raising and resetting share
 * StepPrice, so a reset gives back the cost of the steps.
 */
#include "LocalServer/Operations/Operations.h"

#include <numeric>

namespace LocalServer
{
namespace
{
using Gameconfig::PetcombineBean;

// The stage's own number, but at least 2 past stage 3 or after the guide: with petunlock 1, stage
// 4 gives 2; with petunlock 3, it gives 3.
int FormationSize(const Context& context)
{
    // The guide to the gacha promises a second place for the pet that it draws.
    constexpr int GACHA_GUIDE = 8;
    const pb::Role& role = context.Player.Role();
    const bool hasSecond = role.currentstage() > 3 || Contains(role.tutorial(), GACHA_GUIDE);
    return std::max(context.Tables.LevelOf(role.currentstage()).petunlock(), hasSecond ? 2 : 0);
}

/// Removes a pet for a merge. One that stands in the formation cannot be merged.
pb::Pet TakePet(Player& player, int id)
{
    Require(!player.PlaceOf(id), pb::FAILED);
    // Copied first, since the erase ends the reference. An id named twice in a merge is refused
    // here the second time.
    pb::Pet pet = player.OwnedPet(id);
    auto& pets = *player.Role().mutable_pets();
    pets.erase(std::ranges::find(pets, id, &pb::Pet::id));
    return pet;
}

/// Whether the materials, taken in this order, are what the rule asks for.
bool FillsRule(const PetcombineBean& rule, int masterType, const std::vector<int>& materialTypes)
{
    // One iterator runs through all groups: with counts 1 and 2, the first type belongs to group 0
    // and the next two to group 1. Merge checks the number of types beforehand, or this would run
    // past the end.
    auto type = materialTypes.begin();
    for (int group = 0; group < rule.materialtype_size(); ++group)
    {
        const bool anyKind = rule.materialtype(group) != Gameconfig::SAME_PET;
        for (int i = 0; i < rule.materialcount().at(group); ++i, ++type)
            if (PetRarity(*type) != rule.materialrare().at(group) ||
                !(anyKind || PetKind(*type) == PetKind(masterType)))
                return false;
    }
    return true;
}

pb::Pet Merge(const Context& context, const pb::PetEvolveList& merge)
{
    pb::Pet master = TakePet(context.Player, merge.petid());
    const auto& rule = Existing(FindBy(context.Tables.Merges, &PetcombineBean::rare, PetRarity(master.type())));
    Require(merge.materiallist_size() == std::reduce(rule.materialcount().begin(), rule.materialcount().end()));

    std::vector<int> types;
    for (const int id : merge.materiallist())
    {
        const pb::Pet material = TakePet(context.Player, id);
        types.push_back(material.type());
        // "Merge all" picks the master blindly, and must not throw a pet's levels away.
        if (PetKind(material.type()) == PetKind(master.type()))
            master.set_level(std::max(master.level(), material.level()));
    }

    // The player picks the materials in any order.
    std::ranges::sort(types);
    // next_permutation visits every order only when it starts from the sorted one. After the last
    // order it reports false, and the merge is refused as a bad request.
    while (!FillsRule(rule, master.type(), types))
        Require(std::ranges::next_permutation(types).found);

    // The kind stays and the rarity changes: type 302 with a target of 3 becomes 3 * 100 + 3 =
    // 303.
    master.set_type(PetKind(master.type()) * 100 + rule.targetrare());
    return master;
}

struct Price
{
    int Fish;
    int Count;
};

/// What it costs to raise the pet from `level` to the next.
Price StepPrice(const Tables& tables, const pb::Pet& pet, int level)
{
    const auto& kind = Existing(FindBy(tables.PetKinds, &Gameconfig::PetleveluptypeBean::pettype, PetKind(pet.type())));
    const auto& step = Existing(FindBy(tables.PetLevels, &Gameconfig::PetleveluplevelBean::level, level));
    // Pairs both traits, so that one search finds the fish with the level's rarity and the
    // material type of the pet's kind.
    const auto traits = [](const Gameconfig::FishBean& fish) { return std::pair(fish.rare(), fish.materialtype()); };
    const auto& fish = Existing(FindBy(tables.Fish, traits, std::pair(step.materialrare(), kind.materialtype())));
    return {fish.type(), step.materialcount()};
}

void SetLevel(Player& player, pb::Pet& pet, int level)
{
    pet.set_level(level);
    if (pb::BattlePet* place = player.PlaceOf(pet.id()))
        *place->mutable_petelem() = pet;
}
}

void SetPet(const Context& context, const pb::SET_PET& request, pb::SET_PET_RESULT& result)
{
    const pb::Pet& pet = context.Player.OwnedPet(request.petid());
    auto& formation = *context.Player.Role().mutable_currentpets();

    if (const pb::BattlePet* place = context.Player.PlaceOf(pet.id()))
        formation.erase(std::ranges::find(formation, place->pos(), &pb::BattlePet::pos));
    else
    {
        Require(formation.size() < FormationSize(context), pb::LIMIT);
        // Takes the lowest free position: with 1 and 3 in use, the new pet gets 2, and the sort
        // moves it between them.
        int position = 1;
        while (FindBy(formation, &pb::BattlePet::pos, position))
            ++position;

        pb::BattlePet& added = *formation.Add();
        added.set_pos(position);
        *added.mutable_petelem() = pet;
        std::ranges::sort(formation, {}, &pb::BattlePet::pos);
    }
    *result.mutable_pets() = formation;
}

void MergePets(const Context& context, const pb::PET_EVOLVE& request, pb::PET_EVOLVE_RESULT& result)
{
    Require(!request.evolvelist().empty());
    // Kept apart until all merges are done, so that no merge can use up a pet that an earlier one
    // in the same request has made.
    google::protobuf::RepeatedPtrField<pb::Pet> merged;
    for (const pb::PetEvolveList& merge : request.evolvelist())
        merged.Add(Merge(context, merge));

    context.Player.Role().mutable_pets()->MergeFrom(merged);
    *result.mutable_evolvepetlist() = merged;
}

void LevelUpPet(const Context& context, const pb::PET_LEVEL_UP& request, pb::PET_LEVEL_UP_RESULT&)
{
    pb::Pet& pet = context.Player.OwnedPet(request.petid());
    Require(request.targetlevel() > pet.level());
    Require(FindBy(context.Tables.PetLevels, &Gameconfig::PetleveluplevelBean::level, request.targetlevel()));

    for (int level = pet.level(); level < request.targetlevel(); ++level)
    {
        const Price price = StepPrice(context.Tables, pet, level);
        context.Player.Pay(price.Fish, price.Count);
    }
    SetLevel(context.Player, pet, request.targetlevel());
}

void ResetPetLevel(const Context& context, const pb::RESET_PET_LEVEL& request, pb::RESET_PET_LEVEL_RESULT&)
{
    pb::Pet& pet = context.Player.OwnedPet(request.petid());
    Require(pet.level() > 1, pb::FAILED);

    // The row of a level prices the step up from it, so a pet at level 4 gets back rows 1, 2 and
    // 3. The level is lowered after the loop, which reads it as its end.
    for (int level = 1; level < pet.level(); ++level)
    {
        const Price price = StepPrice(context.Tables, pet, level);
        context.Player.Grant(price.Fish, price.Count);
    }
    SetLevel(context.Player, pet, 1);
}
}
