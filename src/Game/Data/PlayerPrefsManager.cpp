/*
 * Keeps settings in the engine's store under keys that GetKey builds, so that players sharing a
 * device don't read each other's values. Single values go straight to the store, booleans as
 * integers, while arrays and maps become JSON text that FromJson turns back on reading. The
 * setters leave the write to storage to a later Save, so a caller that must not lose a value has
 * to call it.
 */
#include "Game/Data/PlayerPrefsManager.h"

#include "Engine/Storage/SettingsStore.h"
#include "Game/Common.h"
#include "Game/Save/SaveManager.h"

#include <nlohmann/json.hpp>

namespace Game::Data
{
namespace
{
// The match is exact and case-sensitive. A key listed here gets no uid, so its value can be read
// before a login and by whoever logs in next.
constexpr std::array<std::string_view, 4> DEVICE_KEYS = {"USER", "PASSWORD", "IS_AGREE", "LAN"};

// Text that does not parse and JSON of another shape, such as an object where an array is wanted,
// both throw exceptions derived from the one caught here, so either ends as nullopt.
template <typename T>
std::optional<T> FromJson(const std::string& text)
{
    try
    {
        return nlohmann::json::parse(text).get<T>();
    }
    catch (const nlohmann::json::exception&)
    {
        return std::nullopt;
    }
}
}

PlayerPrefsManager& PlayerPrefsManager::Instance()
{
    static PlayerPrefsManager instance;
    return instance;
}

// The uid is read on each call and not cached, so the same name leads to another entry as soon as
// the role's uid changes.
std::string PlayerPrefsManager::GetKey(std::string_view key) const
{
    if (std::ranges::find(DEVICE_KEYS, key) != DEVICE_KEYS.end())
        return std::string(key);
    return fmt::format("{}_{}", key, SaveManager::Instance().Role().GetUid());
}

void PlayerPrefsManager::SaveString(std::string_view key, const std::string& value)
{
    SettingsStore::SetString(GetKey(key), value);
}

std::string PlayerPrefsManager::GetString(std::string_view key, const std::string& defaultValue) const
{
    return SettingsStore::GetString(GetKey(key), defaultValue);
}

void PlayerPrefsManager::SaveInt(std::string_view key, int value)
{
    SettingsStore::SetInt(GetKey(key), value);
}

int PlayerPrefsManager::GetInt(std::string_view key, int defaultValue) const
{
    return SettingsStore::GetInt(GetKey(key), defaultValue);
}

void PlayerPrefsManager::SaveBool(std::string_view key, bool value)
{
    SaveInt(key, value ? 1 : 0);
}

bool PlayerPrefsManager::GetBool(std::string_view key, bool defaultValue) const
{
    // Any stored integer other than 0 reads as true.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsManager::SaveFloat(std::string_view key, float value)
{
    SettingsStore::SetFloat(GetKey(key), value);
}

float PlayerPrefsManager::GetFloat(std::string_view key, float defaultValue) const
{
    return SettingsStore::GetFloat(GetKey(key), defaultValue);
}

void PlayerPrefsManager::SaveIntArray(std::string_view key, const IntArray& array)
{
    SaveString(key, nlohmann::json(array).dump());
}

auto PlayerPrefsManager::GetIntArray(std::string_view key) const -> std::optional<IntArray>
{
    return FromJson<IntArray>(GetString(key));
}

void PlayerPrefsManager::SaveIntArray2(std::string_view key, const IntArray2& array)
{
    SaveString(key, nlohmann::json(array).dump());
}

auto PlayerPrefsManager::GetIntArray2(std::string_view key) const -> std::optional<IntArray2>
{
    return FromJson<IntArray2>(GetString(key));
}

void PlayerPrefsManager::SaveString2IntMap(std::string_view key, const String2IntMap& map)
{
    SaveString(key, nlohmann::json(map).dump());
}

auto PlayerPrefsManager::GetString2IntMap(std::string_view key) const -> std::optional<String2IntMap>
{
    return FromJson<String2IntMap>(GetString(key));
}

void PlayerPrefsManager::SaveString2StringMap(std::string_view key, const String2StringMap& map)
{
    SaveString(key, nlohmann::json(map).dump());
}

auto PlayerPrefsManager::GetString2StringMap(std::string_view key) const -> std::optional<String2StringMap>
{
    return FromJson<String2StringMap>(GetString(key));
}

// Goes past GetKey, so the device keys are deleted along with those that carry a uid.
void PlayerPrefsManager::Clean()
{
    SettingsStore::DeleteAll();
    Save();
}

// Removes the current player's entry only, or the shared one for a device key. Unlike the full
// Clean, it leaves the Save to the caller.
void PlayerPrefsManager::Clean(std::string_view key)
{
    SettingsStore::DeleteKey(GetKey(key));
}

void PlayerPrefsManager::Save()
{
    SettingsStore::Save();
}
}
