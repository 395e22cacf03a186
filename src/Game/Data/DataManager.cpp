/*
 * Holds the raw bytes of each table under its key and parses them into a protobuf message when
 * that table is first asked for. Init hands the loaded files to Load, which swaps in the new bytes
 * and empties the cache; the typed look-ups then go through GetData, which fills the cache again.
 * Until a Load has finished, look-ups find no table and throw.
 */
#include "Game/Data/DataManager.h"

#include "Game/Data/TableRows.h"

#include "Gameconfig/player.pb.h"

#include <google/protobuf/unknown_field_set.h>

namespace Game::Data
{
namespace
{
/// Field numbers that all tables share.
constexpr int TABLE_MAP_FIELD = 2;
constexpr int ENTRY_KEY_FIELD = 1;

/// An entry may leave out a key of 0.
int KeyOfEntry(const std::string& bytes)
{
    // A map entry is itself a small message, so its key can be read without knowing the type of
    // the row.
    google::protobuf::UnknownFieldSet fields;
    fields.ParseFromString(bytes);
    for (int i = 0; i < fields.field_count(); ++i)
    {
        const auto& field = fields.field(i);
        if (field.number() == ENTRY_KEY_FIELD && field.type() == field.TYPE_VARINT)
            return static_cast<int>(field.varint());
    }
    return 0;
}
}

DataManager& DataManager::Instance()
{
    static DataManager instance;
    return instance;
}

void DataManager::Init(std::function<void()> callback)
{
    LoadTableFiles("Data", [this, callback = std::move(callback)](std::vector<TableFile> files) {
        Load(std::move(files));
        if (callback)
            callback();
    });
}

void DataManager::Load(std::vector<TableFile> files)
{
    // The new map is built aside, so that a duplicate key throws while the old tables are still in
    // place.
    decltype(_byteMaps) byteMaps;
    for (TableFile& file : files)
    {
        if (!byteMaps.try_emplace(file.Key, std::move(file.Bytes)).second)
            throw Error("The table {} occurs twice", file.Key);
    }
    _byteMaps = std::move(byteMaps);
    // Only the owning pointers move, so the addresses of parsed rows stay the same. The emptied
    // cache makes the next look-up parse the new bytes.
    _replacedCaches.push_back(std::exchange(_caches, {}));
}

const DataManager::Message& DataManager::GetData(std::string_view key, const Message& prototype) const
{
    if (const auto cached = _caches.find(key); cached != _caches.end())
        return *cached->second;

    std::unique_ptr<Message> table(prototype.New());
    // A table that fails to parse is not cached, so the error comes again at the next look-up.
    if (!table->ParseFromString(GetBytes(key)))
        throw Error("The table {} is damaged", key);
    return *_caches.emplace(key, std::move(table)).first->second;
}

const std::string& DataManager::GetBytes(std::string_view key) const
{
    const auto found = _byteMaps.find(key);
    if (found == _byteMaps.end())
        throw Error("No table {}", key);
    return found->second;
}

std::vector<int> DataManager::GetMapKeys(std::string_view key) const
{
    // The set of unknown fields keeps the order of the bytes, whereas a protobuf map has no
    // defined order. This walks the whole table at each call.
    google::protobuf::UnknownFieldSet fields;
    if (!fields.ParseFromString(GetBytes(key)))
        throw Error("The table {} is damaged", key);

    std::vector<int> keys;
    for (int i = 0; i < fields.field_count(); ++i)
    {
        const auto& field = fields.field(i);
        if (field.number() == TABLE_MAP_FIELD && field.type() == field.TYPE_LENGTH_DELIMITED)
            keys.push_back(KeyOfEntry(field.length_delimited()));
    }
    return keys;
}

const ConfigplayerBean& DataManager::GetPlayerConfig() const
{
    return At(GetData<Gameconfig::ConfigplayerWarpBean>(PLAYER_INFO).configplayerarray(), 0, PLAYER_INFO);
}
}
