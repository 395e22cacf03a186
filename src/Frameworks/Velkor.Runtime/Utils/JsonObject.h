#pragma once

#include "Frameworks/Velkor.Behaviours/Extensions/IDictionaryExtensions.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace Velkor
{
/// An answer from outside, read with tolerance: what is not an object has no keys, and a value that cannot be
/// converted reads as the default.
class JsonObject
{
public:
    [[nodiscard]] static JsonObject Parse(std::string_view text);

    [[nodiscard]] bool IsObject() const { return _json.is_object(); }

    /// A null value counts as none.
    [[nodiscard]] bool Has(std::string_view key) const { return !At(key).is_null(); }
    [[nodiscard]] bool HasText(std::string_view key) const { return At(key).is_string(); }

    template <class T>
    [[nodiscard]] T Get(std::string_view key) const
    {
        try
        {
            return IDictionaryExtensions::GetIfAvailable<T>(_json, key);
        }
        catch (const std::exception&)
        {
            return T{};
        }
    }

    /// A nested object or list reads as its JSON text.
    [[nodiscard]] std::string Text(std::string_view key) const;
    [[nodiscard]] std::map<std::string, std::string> Texts() const;

    [[nodiscard]] JsonObject Object(std::string_view key) const { return JsonObject(At(key)); }

    /// The entries of a list that are objects; none when there is no list.
    [[nodiscard]] std::optional<std::vector<JsonObject>> Objects(std::string_view key) const;

private:
    explicit JsonObject(nlohmann::json json) : _json(std::move(json)) {}

    [[nodiscard]] const nlohmann::json& At(std::string_view key) const;

    nlohmann::json _json;
};

/// Keys keep their order, and bytes that are not UTF-8 are replaced.
[[nodiscard]] std::string ToJsonText(const nlohmann::ordered_json& json);
}
