/*
 * Holds typed settings in a map that is read from a JSON file at construction and written back by
 * Save. The static calls act on the running instance; setters and deletions that alter the map
 * raise `_changed`, and Save does nothing until it is raised. The destructor saves as well.
 */
#include "Engine/Storage/SettingsStore.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <nlohmann/json.hpp>

namespace Engine
{
SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file))
{
    // The map is assigned only once the whole text has parsed, so a damaged file does not leave
    // half of its values behind.
    ReadOrSetAside(_file, [this](const std::string& text) { _values = Parse(text); });
}

SettingsStore::~SettingsStore()
{
    Save();
}

SettingsStore::Values SettingsStore::Parse(const std::string& text)
{
    Values values;
    const auto json = nlohmann::json::parse(text);
    for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>())
    {
        // A float of 2 is saved as 2.0, so it comes back as a float and not as an int.
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else if (!value.is_null())  // JSON has no way to write a float that is not finite.
            values[key] = value.get<std::string>();
    }
    return values;
}

void SettingsStore::Save()
{
    SettingsStore& store = Running();
    if (!store._changed)
        return;

    // Starting from an object writes an empty store as {}, which Parse accepts, where a plain json
    // value would give null.
    auto json = nlohmann::json::object();
    for (const auto& entry : store._values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    try
    {
        WriteFileAtomically(store._file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        // Cleared only after the write, so a failed save is tried again by the next one.
        store._changed = false;
    }
    catch (const Error& error)
    {
        Log::Error("The settings were not saved. {}", error.what());
    }
}

template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const
{
    const auto found = _values.find(key);
    return found != _values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void SettingsStore::Set(std::string_view key, Value value)
{
    // A new entry starts as the int 0, so comparing alone would miss SetInt with 0 on an absent
    // key; `isNew` catches it.
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    _changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback)
{
    return Running().Get(key, std::string(fallback));
}

int SettingsStore::GetInt(std::string_view key, int fallback)
{
    return Running().Get(key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback)
{
    return Running().Get(key, fallback);
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    Running().Set(key, std::string(value));
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    Running().Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    Running().Set(key, value);
}

bool SettingsStore::HasKey(std::string_view key)
{
    return Running()._values.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key)
{
    Running()._changed |= Running()._values.erase(std::string(key)) > 0;
}

void SettingsStore::DeleteAll()
{
    Running()._values.clear();
    Running()._changed = true;
}
}
