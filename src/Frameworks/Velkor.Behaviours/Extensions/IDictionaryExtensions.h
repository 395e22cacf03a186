#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Velkor
{
/// Reads the fields of parsed JSON objects. A path is keys joined by slashes.
class IDictionaryExtensions
{
public:
    /// The default of `T` when the key is missing or its value null. Numbers, texts and booleans convert to one
    /// another, and numbers to enums; what cannot be converted throws. Ask for a nested object or list as JSON.
    template <class T>
    [[nodiscard]] static T GetIfAvailable(const nlohmann::json& source, std::string_view key)
    {
        return Read<T>(Find(source, key));
    }

    /// The same within the object at `path`.
    template <class T>
    [[nodiscard]] static T GetIfAvailable(const nlohmann::json& source, std::string_view key, std::string_view path)
    {
        const nlohmann::json* inner = FindPath(source, path);
        return Read<T>(inner ? Find(*inner, key) : nullptr);
    }

    [[nodiscard]] static bool ContainsKeyPath(const nlohmann::json& source, std::string_view path)
    {
        return FindPath(source, path) != nullptr;
    }

    /// The first key that holds `value`.
    [[nodiscard]] static std::optional<std::string> GetKey(const nlohmann::json& source, const nlohmann::json& value);

private:
    template <class T>
    static T Read(const nlohmann::json* value)
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(Read<int>(value));
        else
        {
            T result{};
            if (value && !IsNull(*value))
                Convert(*value, result);
            return result;
        }
    }

    static const nlohmann::json* Find(const nlohmann::json& source, std::string_view key);
    static const nlohmann::json* FindPath(const nlohmann::json& source, std::string_view path);
    static bool IsNull(const nlohmann::json& value);

    static void Convert(const nlohmann::json& value, bool& result);
    static void Convert(const nlohmann::json& value, int& result);
    static void Convert(const nlohmann::json& value, int64_t& result);
    static void Convert(const nlohmann::json& value, float& result);
    static void Convert(const nlohmann::json& value, double& result);
    static void Convert(const nlohmann::json& value, std::string& result);
    static void Convert(const nlohmann::json& value, nlohmann::json& result);
};
}
