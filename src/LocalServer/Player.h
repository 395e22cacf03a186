#pragma once

#include "LocalServer/PlayerRecord.pb.h"
#include "LocalServer/Tables.h"

#include <set>

namespace LocalServer
{
constexpr int ITEM_SKARVEL_COIN = 20001;
constexpr int ITEM_GOLD = 20002;
constexpr int ITEM_HP = 20003;

constexpr int DAY_SECONDS = 24 * 3600;

/// A pet's type is its kind * 100 + its rarity.
constexpr int PetKind(int type)
{
    return type / 100;
}

constexpr int PetRarity(int type)
{
    return type % 100;
}

/// One player for the length of one request: the record, and an account of what the request paid and gained.
class Player
{
public:
    using Numbers = google::protobuf::RepeatedField<int>;

    /// `now` is in seconds since 1970. An empty record becomes a new player's; any other gets its stamina back, and any
    /// time that it holds later than now counts as now.
    Player(int64_t uid, PlayerRecord record, const Tables& tables, int64_t now);

    PlayerRecord& Record() { return _record; }
    pb::Role& Role() { return *_record.mutable_role(); }

    /// Starts again as a new player with the same id.
    void Reset();

    /// Counts today as a login day, unless it has been counted already, also while the clock ran ahead.
    [[nodiscard]] bool CountLoginDay();

    /// How much of a resource or an item the player holds.
    int64_t Stock(int item) const;
    /// Refuses when the player holds less.
    void Pay(int item, int64_t count);
    /// A type or a count of 0 grants nothing, as in the tables.
    void Grant(int item, int64_t count);
    void GrantPets(int type, int64_t count);
    /// For the tables' parallel lists.
    void Grant(const Numbers& items, const Numbers& counts);
    void GrantPets(const Numbers& types, const Numbers& counts);

    /// Refuses when the player has no such pet.
    pb::Pet& OwnedPet(int id);
    /// The pet's place in the formation, or null.
    pb::BattlePet* PlaceOf(int petId);

    /// The new mail, to which the caller may attach gifts.
    pb::Mail& SendMail(const std::string& title, const std::string& content);

    /// The resources, the stock of every item that changed, and the gains.
    pb::SyncAllItems Sync() const;
    const google::protobuf::RepeatedPtrField<pb::Pet>& GainedPets() const { return _gainedPets; }

private:
    void SettleFutureTimes();
    void RegainStamina();
    int Today() const;
    void AddLoginDate(int day);
    void AddStock(int item, int64_t change);

    const Tables& _tables;
    int64_t _uid;
    int64_t _now;
    PlayerRecord _record;
    std::set<int> _changedItems;
    google::protobuf::RepeatedPtrField<pb::StItemElem> _gainedItems;
    google::protobuf::RepeatedPtrField<pb::Pet> _gainedPets;
};

/// Adds to the list's entry for an item, which is appended when there is none.
void AddItem(google::protobuf::RepeatedPtrField<pb::StItemElem>& list, int item, int64_t count);
}
