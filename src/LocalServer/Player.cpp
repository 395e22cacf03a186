/*
 * Holds a player's record during one request, and changes it while noting what changed. The
 * constructor first brings times from the future back to now and then regains stamina, or starts
 * an empty record as a new player. Operations then go through Pay and Grant, which note the
 * changed items and the gains, and Sync turns these into the answer. Login days are kept as a flat
 * list of pairs, the first and last day of each range, so that a day counts once.
 */
#include "LocalServer/Player.h"

#include "LocalServer/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

namespace LocalServer
{
Player::Player(int64_t uid, PlayerRecord record, const Tables& tables, int64_t now)
    : _tables(tables), _uid(uid), _now(now), _record(std::move(record))
{
    if (_record.has_role())
    {
        // A record kept before the days counted were remembered knows only the last of them, and that none after it
        // was counted.
        if (_record.logindates().empty() && _record.lastlogindate() > 0)
        {
            // One range, from the smallest int to the last day counted.
            _record.add_logindates(std::numeric_limits<int>::min());
            _record.add_logindates(_record.lastlogindate());
        }
        // Must come first: with a refresh time in the future, stamina would not grow until the
        // clock had caught up.
        SettleFutureTimes();
        RegainStamina();
    }
    else
        Reset();
}

void Player::SettleFutureTimes()
{
    // A clock that ran ahead and was then set right left these in the future. They count as now, which pays nothing:
    // stamina and the idle reward grow from now on, and today stays counted. The days counted are remembered, so that
    // none is counted again when the clock reaches it once more. The day a card was bought is kept, since a clock set
    // back would shorten what was paid for.
    const auto settle = [this](google::protobuf::Timestamp& time) { time.set_seconds(std::min(time.seconds(), _now)); };
    pb::Role& role = Role();
    // Without the test, the mutable_ calls would create a time where none was set.
    if (role.res().has_lastrefreshhptime())
        settle(*role.mutable_res()->mutable_lastrefreshhptime());
    if (role.has_lastidlerewardtime())
        settle(*role.mutable_lastidlerewardtime());
    if (role.fishing().has_fishingevent())
        settle(*role.mutable_fishing()->mutable_fishingevent()->mutable_startfishingtime());
    // With the last day at 110 and today at 100, day 110 joins the ranges and 100 becomes the last
    // day. Days 101 to 109 can then still count if no range holds them, but 110 cannot.
    if (const int today = Today(); _record.lastlogindate() > today)
    {
        // The last day stays counted.
        AddLoginDate(_record.lastlogindate());
        _record.set_lastlogindate(today);
    }
}

bool Player::CountLoginDay()
{
    const int today = Today();
    const auto& dates = _record.logindates();
    for (int i = 0; i + 1 < dates.size(); i += 2)
        if (dates[i] <= today && today <= dates[i + 1])
            return false;
    // Catches a day that SettleFutureTimes made the last one without adding it to the ranges.
    if (today <= _record.lastlogindate())
        return false;
    _record.set_lastlogindate(today);
    AddLoginDate(today);
    return true;
}

// Ranges 1 to 3 and 5 to 6 with day 4 added are sorted to {1, 3}, {4, 4}, {5, 6} and merge into 1
// to 6.
void Player::AddLoginDate(int day)
{
    std::vector<std::pair<int, int>> ranges{{day, day}};
    auto& dates = *_record.mutable_logindates();
    for (int i = 0; i + 1 < dates.size(); i += 2)
        ranges.emplace_back(dates[i], dates[i + 1]);
    std::ranges::sort(ranges);

    // Ranges that overlap or touch become one.
    dates.Clear();
    for (const auto& [first, last] : ranges)
    {
        const int size = dates.size();
        // Sorted by first day, a range need only be held against the one before it. The sum is in
        // 64 bits, since a last day at the largest int would overflow.
        if (size > 0 && int64_t{first} <= int64_t{dates[size - 1]} + 1)
            dates.Set(size - 1, std::max(dates[size - 1], last));
        else
        {
            dates.Add(first);
            dates.Add(last);
        }
    }
}

int Player::Today() const
{
    return static_cast<int>(_now / DAY_SECONDS);
}

void Player::Reset()
{
    _record.Clear();
    pb::Role& role = Role();
    role.set_uid(_uid);
    role.set_rid(_uid);
    role.set_rolename(fmt::format("Sailor {}", _uid));
    role.set_currentstage(1);
    role.mutable_res()->set_hp(_tables.Constants.actionpointsmax());
    role.mutable_lastidlerewardtime()->set_seconds(_now);
    role.mutable_profile()->set_rid(_uid);
    role.mutable_fishing();
    // Finds the bar full and so starts the refresh time at now.
    RegainStamina();

    // "type:count|type:count"
    std::istringstream items(_tables.Constants.initialitem());
    int item = 0;
    int count = 0;
    // Reading the separator after the last pair fails, which ends the loop. AddStock, unlike
    // Grant, does not list the items as gains.
    for (char separator = 0; items >> item >> separator >> count; items >> separator)
        AddStock(item, count);
}

void Player::RegainStamina()
{
    const int maximum = _tables.Constants.actionpointsmax();
    const int period = _tables.Constants.actionpointsrefreshtime();
    pb::ResSync& res = *Role().mutable_res();
    const int64_t since = res.lastrefreshhptime().seconds();
    const int64_t points = std::max<int64_t>(_now - since, 0) / period;

    // The part of a period that has passed is kept, but a full bar saves nothing up.
    const bool full = res.hp() + points >= maximum;
    // With a maximum of 30, a period of 300 and 10 points, 700 seconds give 2 points and leave 100
    // seconds for the next. A bar above the maximum, as after a grant, is not cut down.
    res.set_hp(full ? std::max(res.hp(), maximum) : res.hp() + static_cast<int>(points));
    res.mutable_lastrefreshhptime()->set_seconds(full ? _now : since + points * period);
    *Role().mutable_lastrefreshhptime() = res.lastrefreshhptime();
}

int64_t Player::Stock(int item) const
{
    const pb::Role& role = _record.role();
    switch (item)
    {
    case ITEM_SKARVEL_COIN: return role.res().skarvelcoin();
    case ITEM_GOLD: return role.res().gold();
    case ITEM_HP: return role.res().hp();
    }
    const pb::StItemElem* entry = FindBy(role.items(), &pb::StItemElem::itemtype, item);
    return entry ? entry->count() : 0;
}

void Player::AddStock(int item, int64_t change)
{
    pb::ResSync& res = *Role().mutable_res();
    switch (item)
    {
    case ITEM_SKARVEL_COIN: return res.set_skarvelcoin(res.skarvelcoin() + change);
    case ITEM_GOLD: return res.set_gold(res.gold() + change);
    case ITEM_HP: return res.set_hp(static_cast<int>(res.hp() + change));
    }
    AddItem(*Role().mutable_items(), item, change);
    // The resources above need no note here, since Sync sends them whole.
    _changedItems.insert(item);
}

void Player::Pay(int item, int64_t count)
{
    Require(Stock(item) >= count, pb::FAILED);
    // A price of 0 passes without making an empty entry for the item.
    if (count > 0)
        AddStock(item, -count);
}

void Player::Grant(int item, int64_t count)
{
    if (item == 0 || count <= 0)
        return;
    AddStock(item, count);
    AddItem(_gainedItems, item, count);
}

void Player::GrantPets(int type, int64_t count)
{
    for (; type != 0 && count > 0; --count)
    {
        // Ids only go up, so that of a pet used up in a merge is not given out again before a
        // Reset.
        _record.set_lastpetid(_record.lastpetid() + 1);
        pb::Pet& pet = *Role().add_pets();
        pet.set_id(_record.lastpetid());
        pet.set_type(type);
        pet.set_level(1);
        *_gainedPets.Add() = pet;
    }
}

void Player::Grant(const Numbers& items, const Numbers& counts)
{
    // counts must be at least as long as items.
    for (int i = 0; i < items.size(); ++i)
        Grant(items[i], counts.at(i));
}

void Player::GrantPets(const Numbers& types, const Numbers& counts)
{
    for (int i = 0; i < types.size(); ++i)
        GrantPets(types[i], counts.at(i));
}

pb::Pet& Player::OwnedPet(int id)
{
    return Existing(FindBy(*Role().mutable_pets(), &pb::Pet::id, id));
}

pb::BattlePet* Player::PlaceOf(int petId)
{
    return FindBy(
        *Role().mutable_currentpets(), [](const pb::BattlePet& place) { return place.petelem().id(); }, petId);
}

pb::Mail& Player::SendMail(const std::string& title, const std::string& content)
{
    _record.set_lastmailid(_record.lastmailid() + 1);
    _record.set_hasunfetchedmail(true);
    pb::Mail& mail = *_record.add_mails();
    mail.set_mid(_record.lastmailid());
    mail.set_title(title);
    mail.set_content(content);
    mail.mutable_createat()->set_seconds(_now);
    return mail;
}

pb::SyncAllItems Player::Sync() const
{
    pb::SyncAllItems sync;
    *sync.mutable_res() = _record.role().res();
    *sync.mutable_getitemlist() = _gainedItems;
    // These are totals after the request, not changes; an item used up is listed with 0.
    for (const int item : _changedItems)
        AddItem(*sync.mutable_items(), item, Stock(item));
    return sync;
}

void AddItem(google::protobuf::RepeatedPtrField<pb::StItemElem>& list, int item, int64_t count)
{
    pb::StItemElem* entry = FindBy(list, &pb::StItemElem::itemtype, item);
    if (!entry)
        entry = list.Add();
    entry->set_itemtype(item);
    entry->set_count(entry->count() + count);
}
}
