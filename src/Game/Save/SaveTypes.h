#pragma once

#include "Frameworks/Velkor/Utils/DateTime.h"
#include "pb/item.pb.h"
#include "pb/pet.pb.h"

#include <vector>

namespace Game
{
using ItemList = std::vector<pb::StItemElem>;
using PetList = std::vector<pb::Pet>;

/// A list inside a message.
template <typename T>
using Repeated = google::protobuf::RepeatedPtrField<T>;

/// A moment on the server's clock, in UTC.
using ServerDateTime = Velkor::DateTime::Moment;

/// The item ids of the three resources.
constexpr int ITEM_SKARVEL_COIN = 20001;
constexpr int ITEM_GOLD = 20002;
constexpr int ITEM_HP = 20003;

/// A resource's place among the three, from 1.
constexpr int ResourceNumber(int itemType)
{
    return itemType - ITEM_SKARVEL_COIN + 1;
}

/// An absent timestamp is the start of 1970.
ServerDateTime ToDateTime(const google::protobuf::Timestamp& timestamp);

template <typename T>
std::vector<T> ToList(const Repeated<T>& repeated)
{
    return {repeated.begin(), repeated.end()};
}
}
