#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Data
{
/// The settings kept on the device. Each player has their own, but for "USER", "PASSWORD", "IS_AGREE" and "LAN".
/// Writes reach storage at the next Save.
class PlayerPrefsManager
{
public:
    using IntArray = std::vector<int>;
    using IntArray2 = std::vector<std::vector<int>>;
    using String2IntMap = std::map<std::string, int>;
    using String2StringMap = std::map<std::string, std::string>;

    static PlayerPrefsManager& Instance();

    /// The key in the engine's store: "SETTING_MUSIC_10023". Before the first login the player's id is 0.
    std::string GetKey(std::string_view key) const;

    void SaveString(std::string_view key, const std::string& value);
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    void SaveInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SaveBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SaveFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;

    /// Arrays and maps are stored as JSON. One that is missing or unreadable reads as none.
    void SaveIntArray(std::string_view key, const IntArray& array);
    std::optional<IntArray> GetIntArray(std::string_view key) const;
    void SaveIntArray2(std::string_view key, const IntArray2& array);
    std::optional<IntArray2> GetIntArray2(std::string_view key) const;
    void SaveString2IntMap(std::string_view key, const String2IntMap& map);
    std::optional<String2IntMap> GetString2IntMap(std::string_view key) const;
    void SaveString2StringMap(std::string_view key, const String2StringMap& map);
    std::optional<String2StringMap> GetString2StringMap(std::string_view key) const;

    /// Deletes every setting of the device and of all its players, and saves.
    void Clean();
    void Clean(std::string_view key);
    void Save();

private:
    PlayerPrefsManager() = default;
};
}

namespace Game
{
using Data::PlayerPrefsManager;
}
