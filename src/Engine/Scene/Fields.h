#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Element.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Component;
class Transform;

/// What a field may consult while it is read.
struct ReadContext
{
    AssetResolver& Assets;
    Transform* Origin = nullptr;  ///< Paths to other objects start here.
};

/// Maps each component of a copied tree to its copy.
using CopyMap = std::unordered_map<const Component*, Component*>;

/// The values that content gives to a component or a record. One list serves both to read them and to copy them.
///
///     void Describe(Fields& fields) override { fields("sprite", Picture)("fill", _fill); }
///
/// A field is a number, bool, string, vector or colour; an enum with an `EnumNames` function; an `AssetPtr` (written
/// "<archive>/<asset>"); a `Ref` to a component (written as a path: "Viewport/Content", "..", "."); a vector or array
/// of those, separated by spaces; or a vector of records with a `Describe` of their own, written as child elements.
class Fields
{
public:
    template <class T>
    Fields& operator()(std::string_view name, T& value);

    /// Sets the fields from the attributes and children of `element`. Throws on any that no field answers to.
    void Read(const Element& element, ReadContext& context) const;

    /// Takes the values of another object of the same class.
    void CopyFrom(const Fields& source, const CopyMap& copies) const;

    template <class T>
    [[nodiscard]] static Fields Of(T& described)
    {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

private:
    struct Field
    {
        std::string_view Name;
        void* Value;
        void (*Parse)(void* value, std::string_view text, ReadContext&);
        void (*Append)(void* value, const Element&, ReadContext&);
        void (*Copy)(void* value, void* source, const CopyMap&);
    };

    const Field* Find(std::string_view name) const;

    std::vector<Field> _fields;
};

template <class T>
concept Described = requires(T& value, Fields& fields)
{
    value.Describe(fields);
};

/// The words of a text, between any white space.
[[nodiscard]] std::vector<std::string_view> Words(std::string_view text);

void ParseField(bool& value, std::string_view text, ReadContext&);
void ParseField(int& value, std::string_view text, ReadContext&);
void ParseField(float& value, std::string_view text, ReadContext&);
void ParseField(std::string& value, std::string_view text, ReadContext&);
void ParseField(Vector2& value, std::string_view text, ReadContext&);  ///< One number stands for both.
void ParseField(Vector3& value, std::string_view text, ReadContext&);  ///< With two numbers z is kept.
void ParseField(Color& value, std::string_view text, ReadContext&);

/// An enum names its values, in order from 0, with `constexpr auto EnumNames(TheEnum) { return "First Second"; }`.
template <class T>
requires std::is_enum_v<T>
void ParseField(T& value, std::string_view text, ReadContext&)
{
    const auto names = Words(EnumNames(T{}));
    const auto found = std::ranges::find(names, text);
    if (found == names.end())
        throw Error("\"{}\" is none of: {}", text, EnumNames(T{}));
    value = static_cast<T>(found - names.begin());
}

template <class T>
void ParseField(AssetPtr<T>& value, std::string_view text, ReadContext& context)
{
    value = text.empty() ? nullptr : context.Assets.Resolve<T>(text);
}

/// The first component at `path` that `matches`. Throws when there is none.
Component& ComponentAt(std::string_view path, const ReadContext& context, bool (*matches)(Component&));

template <class T>
void ParseField(Ref<T>& value, std::string_view text, ReadContext& context)
{
    const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    value = text.empty() ? nullptr : &static_cast<T&>(ComponentAt(text, context, matches));
}

template <class T>
void ParseField(std::vector<T>& values, std::string_view text, ReadContext& context)
{
    values.clear();
    for (const std::string_view word : Words(text))
        ParseField(values.emplace_back(), word, context);
}

template <class T, size_t N>
void ParseField(std::array<T, N>& values, std::string_view text, ReadContext& context)
{
    const auto words = Words(text);
    if (words.size() != N)
        throw Error("\"{}\" is not {} values", text, N);
    for (size_t i = 0; i < N; ++i)
        ParseField(values[i], words[i], context);
}

template <class T>
void CopyField(T& value, T& source, const CopyMap& copies)
{
    if constexpr (Described<T>)
        Fields::Of(value).CopyFrom(Fields::Of(source), copies);
    else
        value = source;
}

template <class T>
void CopyField(Ref<T>& value, Ref<T>& source, const CopyMap& copies)
{
    const auto copy = copies.find(source.Get());
    value = copy == copies.end() ? source.Get() : static_cast<T*>(copy->second);
}

template <class T>
void CopyField(std::vector<T>& values, std::vector<T>& sources, const CopyMap& copies)
{
    values.resize(sources.size());
    for (size_t i = 0; i < values.size(); ++i)
        CopyField(values[i], sources[i], copies);
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& value)
{
    Field field{name, &value, nullptr, nullptr, [](void* to, void* from, const CopyMap& copies) {
                    CopyField(*static_cast<T*>(to), *static_cast<T*>(from), copies);
                }};
    if constexpr (requires { value.emplace_back().Describe(*this); })
        field.Append = [](void* to, const Element& element, ReadContext& context) {
            Of(static_cast<T*>(to)->emplace_back()).Read(element, context);
        };
    else
        field.Parse = [](void* to, std::string_view text, ReadContext& context) {
            ParseField(*static_cast<T*>(to), text, context);
        };
    _fields.push_back(field);
    return *this;
}
}
