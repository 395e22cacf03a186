/*
 * Manages the role's pets: which ones fight, and how they are merged, levelled and drawn. Requests
 * change the record in their success handlers, through the private helpers at the end: AddPets
 * appends and may start the merge guide, RemovePet and SetPetLevel look a pet up by id.
 * GetAutoMergeData builds a proposal without sending it; the caller can pass it to MergePet, which
 * removes the pets used and adds the results.
 */
#include "Game/Save/SaveRole.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/Operation.h"
#include "Game/UI/Guides.h"
#include "Game/UI/PetUI.h"

namespace Game
{
namespace
{
// One master and two materials of the same type.
constexpr size_t PETS_PER_MERGE = 3;
constexpr int MAX_AUTO_MERGE_RARITY = 3;

/// The ids of the pets of one type.
struct PetGroup
{
    int Type;
    std::vector<int> Ids;
};

/// In the order in which the types first appear.
template <typename Filter>
std::vector<PetGroup> GroupByType(const Repeated<pb::Pet>& pets, Filter accepts)
{
    std::vector<PetGroup> groups;
    for (const pb::Pet& pet : pets)
    {
        if (!accepts(pet))
            continue;
        // A linear search instead of a map keeps the groups in order of first appearance: types 8,
        // 3, 8 give the groups 8 and 3, the first with two ids.
        if (PetGroup* group = FindBy(groups, &PetGroup::Type, pet.type()))
            group->Ids.push_back(pet.id());
        else
            groups.push_back({pet.type(), {pet.id()}});
    }
    return groups;
}

// The master goes into its own field and must not be repeated among the materials.
void AddMerge(pb::PET_EVOLVE& request, int masterId, const std::vector<int>& materialIds)
{
    pb::PetEvolveList& merge = *request.add_evolvelist();
    merge.set_petid(masterId);
    merge.mutable_materiallist()->Assign(materialIds.begin(), materialIds.end());
}

int RarityOf(const pb::Pet& pet)
{
    return DataManager::Instance().GetPetRare(pet.type());
}
}

const pb::Pet* SaveRole::GetPet(int id) const
{
    // Points into the record, so do not keep it across a change to the pet list; null when the id
    // is unknown.
    return FindBy(_data.pets(), &pb::Pet::id, id);
}

int SaveRole::GetPetCount(int rare) const
{
    return static_cast<int>(std::ranges::count(_data.pets(), rare, RarityOf));
}

bool SaveRole::IsBattlePet(int id) const
{
    return std::ranges::any_of(GetBattlePets(),
                               [id](const pb::BattlePet& place) { return place.petelem().id() == id; });
}

bool SaveRole::CanSetBattlePet() const
{
    // Compares the places in use with the number unlocked at the current level: with 3 unlocked, 2
    // in use leave room and 3 do not.
    return GetBattlePets().size() < DataManager::Instance().GetUnlockPetCount(GetLevel());
}

void SaveRole::SetBattlePet(int id, OnDone callback)
{
    pb::SET_PET request;
    request.set_petid(id);

    const auto onSuccess = [this, callback](const pb::SET_PET_RESULT& result) {
        *_data.mutable_currentpets() = result.pets();
        Notify(callback, true);
    };
    SendOperation(request, onSuccess, Notifying(callback, false));
}

std::optional<pb::PET_EVOLVE> SaveRole::GetAutoMergeData() const
{
    // Pets in battle and those above rarity 3 are kept out, so an automatic merge cannot use them
    // up.
    const auto isSpare = [this](const pb::Pet& pet) {
        return RarityOf(pet) <= MAX_AUTO_MERGE_RARITY && !IsBattlePet(pet.id());
    };

    pb::PET_EVOLVE proposal;
    for (const auto& [type, ids] : GroupByType(GetPets(), isSpare))
        for (size_t i = 0; i + PETS_PER_MERGE <= ids.size(); i += PETS_PER_MERGE)
            AddMerge(proposal, ids[i], {ids[i + 1], ids[i + 2]});

    if (proposal.evolvelist().empty())
        return std::nullopt;
    return proposal;
}

void SaveRole::MergePet(int masterId, const std::vector<int>& materialIds, OnPets callback)
{
    pb::PET_EVOLVE request;
    AddMerge(request, masterId, materialIds);
    MergePet(request, std::move(callback));
}

void SaveRole::MergePet(const pb::PET_EVOLVE& petEvolve, OnPets callback)
{
    // The request is captured by value because the handler takes the ids of the used pets from it.
    const auto onSuccess = [this, petEvolve, callback](const pb::PET_EVOLVE_RESULT& result) {
        for (const pb::PetEvolveList& merge : petEvolve.evolvelist())
        {
            // Removal comes before AddPets, so the guide check there does not count the used pets,
            // and a new pet that came back under a master's id would not be removed again.
            RemovePet(merge.petid());
            RemovePets(merge.materiallist());
        }
        AddPets(result.evolvepetlist());
        Notify(callback, ToList(result.evolvepetlist()));
    };
    SendOperation(petEvolve, onSuccess, Notifying(callback, std::nullopt));
}

void SaveRole::PetLevelUp(int petId, int targetLevel, OnDone callback)
{
    pb::PET_LEVEL_UP request;
    request.set_petid(petId);
    request.set_targetlevel(targetLevel);

    const auto onSuccess = [this, petId, targetLevel, callback](const pb::PET_LEVEL_UP_RESULT& result) {
        Apply(result);
        // The level is the one that was asked for; it is not read from the result.
        SetPetLevel(petId, targetLevel);
        Notify(callback, true);
        EventManager::Instance().Trigger(PetLevelUpEvent(petId));
    };
    SendOperation(request, onSuccess, Notifying(callback, false));
}

void SaveRole::ResetPetLevel(int petId, OnItems callback)
{
    pb::RESET_PET_LEVEL request;
    request.set_petid(petId);

    const auto onSuccess = [this, petId, callback](const pb::RESET_PET_LEVEL_RESULT& result) {
        Apply(result);
        // A reset pet starts over at level 1, not 0.
        SetPetLevel(petId, 1);
        Notify(callback, GainedItems(result));
        EventManager::Instance().Trigger(PetLevelResetEvent(petId));
    };
    SendOperation(request, onSuccess, Notifying(callback, std::nullopt));
}

void SaveRole::Gacha(int count, bool isFree, OnPets callback)
{
    pb::NORMAL_GACHA request;
    request.set_count(count);
    request.set_isfree(isFree ? 1 : 0);

    const auto onSuccess = [this, callback](const pb::NORMAL_GACHA_RESULT& result) {
        Apply(result);
        *_data.mutable_gacha() = result.gacha();
        Notify(callback, GainedPets(result));
    };
    SendOperation(request, onSuccess, Notifying(callback, std::nullopt));
}

// Counts pets of any rarity, and those in battle too, so the guide can be due while
// GetAutoMergeData has nothing to propose. Two pets of a type are not enough; a third makes it
// due.
bool SaveRole::IsMergeGuideDue() const
{
    if (IsGuideFinish(Guide::MERGE))
        return false;
    const auto groups = GroupByType(GetPets(), [](const pb::Pet&) { return true; });
    return std::ranges::any_of(groups, [](const PetGroup& group) { return group.Ids.size() >= PETS_PER_MERGE; });
}

void SaveRole::AddPets(const Repeated<pb::Pet>& pets)
{
    // Appends without looking for ids that are already there.
    _data.mutable_pets()->MergeFrom(pets);
    // Anywhere else the guide would speak of pets that are not in sight: the pet screen shows it when it opens.
    if (GetUI<PetUI>() && IsMergeGuideDue())
        StartGuide(Guide::MERGE);
}

void SaveRole::RemovePet(int petId)
{
    // Stops at the first match from the end, so one call removes at most one pet; an unknown id
    // changes nothing. The order of the others is kept.
    for (int i = _data.pets_size() - 1; i >= 0; --i)
        if (_data.pets(i).id() == petId)
            return _data.mutable_pets()->DeleteSubrange(i, 1);
}

void SaveRole::RemovePets(const google::protobuf::RepeatedField<int>& materialIds)
{
    for (const int id : materialIds)
        RemovePet(id);
}

void SaveRole::SetPetLevel(int petId, int level)
{
    // A merge or a login may have taken the pet away while the request was out.
    if (pb::Pet* pet = FindBy(*_data.mutable_pets(), &pb::Pet::id, petId))
        pet->set_level(level);
}
}
