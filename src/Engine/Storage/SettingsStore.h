#pragma once

#include "Engine/Core/Subsystem.h"

#include <filesystem>
#include <map>
#include <variant>

namespace Engine
{
/// Small values that outlast the run. A key that is absent, or holds another type, reads as the fallback.
class SettingsStore final : public Subsystem<SettingsStore>
{
public:
    /// A damaged file is set aside and reported. Throws, naming the file, when it is there but cannot be read.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();

    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = "");
    [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes any changes in one step, as the end of the application does. A failure is logged.
    static void Save();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    [[nodiscard]] T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    [[nodiscard]] static Values Parse(const std::string& text);

    std::filesystem::path _file;
    Values _values;
    bool _changed = false;
};
}
