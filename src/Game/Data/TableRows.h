#pragma once

#include "Game/Common.h"

#include <algorithm>
#include <string_view>

// How DataManager's look-ups find their rows.
namespace Game::Data
{
/// The row under `id` in a table's map, or null.
template <typename Map>
const typename Map::mapped_type* FindRow(const Map& map, int id)
{
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

template <typename Map>
const typename Map::mapped_type& RequireRow(const Map& map, int id, std::string_view table)
{
    if (const auto* row = FindRow(map, id))
        return *row;
    throw Error("No row {} in {}", id, table);
}

/// The first of `rows` that matches, or null.
template <typename Rows>
const typename Rows::value_type* ScanRows(const Rows& rows, auto matches)
{
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found == rows.end() ? nullptr : &*found;
}

/// An entry of a table's array or of a row's list. Protobuf itself checks positions only in debug builds.
template <typename List>
const typename List::value_type& At(const List& list, int position, std::string_view table)
{
    if (position < 0 || position >= list.size())
        throw Error("Nothing at position {} of a list of {} in {}", position, list.size(), table);
    return list[position];
}
}
