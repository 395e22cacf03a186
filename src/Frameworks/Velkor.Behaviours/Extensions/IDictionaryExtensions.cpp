#include "Frameworks/Velkor.Behaviours/Extensions/IDictionaryExtensions.h"

#include "Frameworks/Velkor/_Common/Common.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <ranges>
#include <strings.h>

namespace Velkor
{
using nlohmann::json;

namespace
{
template <class T>
[[noreturn]] void ThrowUnconvertible(const json& value)
{
    // The value itself may be a secret.
    throw Error("This {} cannot be converted to {}", value.type_name(), TypeName(typeid(T)));
}

template <class T>
T ToNumber(const json& value)
{
    if (value.is_boolean())
        return value.get<bool>();

    if (value.is_string())
    {
        const auto& text = value.get_ref<const std::string&>();
        T number{};
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (failure == std::errc() && end == text.data() + text.size())
            return number;
    }
    else if (value.is_number())
    {
        if constexpr (std::floating_point<T>)
            return value.get<T>();
        else if (const long double whole = std::nearbyint(value.get<long double>());
                 whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max())
            return static_cast<T>(whole);
    }
    ThrowUnconvertible<T>(value);
}
}

std::optional<std::string> IDictionaryExtensions::GetKey(const json& source, const json& value)
{
    if (source.is_object())
        for (const auto& [key, held] : source.items())
            if (held == value)
                return key;
    return std::nullopt;
}

const json* IDictionaryExtensions::Find(const json& source, std::string_view key)
{
    const auto found = source.find(std::string(key));
    return found == source.end() ? nullptr : &*found;
}

const json* IDictionaryExtensions::FindPath(const json& source, std::string_view path)
{
    const json* at = &source;
    for (const auto key : std::views::split(path, '/'))
        at = at ? Find(*at, {key.begin(), key.end()}) : nullptr;
    return at;
}

bool IDictionaryExtensions::IsNull(const json& value)
{
    return value.is_null();
}

void IDictionaryExtensions::Convert(const json& value, bool& result)
{
    if (!value.is_string())
    {
        result = ToNumber<double>(value) != 0;
        return;
    }
    const char* text = value.get_ref<const std::string&>().c_str();
    result = strcasecmp(text, "true") == 0;
    if (!result && strcasecmp(text, "false") != 0)
        ThrowUnconvertible<bool>(value);
}

void IDictionaryExtensions::Convert(const json& value, int& result)
{
    result = ToNumber<int>(value);
}

void IDictionaryExtensions::Convert(const json& value, int64_t& result)
{
    result = ToNumber<int64_t>(value);
}

void IDictionaryExtensions::Convert(const json& value, float& result)
{
    result = ToNumber<float>(value);
}

void IDictionaryExtensions::Convert(const json& value, double& result)
{
    result = ToNumber<double>(value);
}

void IDictionaryExtensions::Convert(const json& value, std::string& result)
{
    if (value.is_structured())
        ThrowUnconvertible<std::string>(value);
    if (value.is_number_float())
        result = fmt::to_string(value.get<double>());
    else
        result = value.is_string() ? value.get<std::string>() : value.dump();
}

void IDictionaryExtensions::Convert(const json& value, json& result)
{
    result = value;
}
}
