#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Transform.h"
#include "Frameworks/Velkor/_Common/Common.h"

#include <optional>

namespace Velkor
{
/// Picks an item of a list: by its number, from 1, or by its name.
class VariantKey
{
public:
    VariantKey(int index) : _index(index) {}

    template <std::convertible_to<std::string_view> Text>
    VariantKey(const Text& name) : _name(name)
    {
    }

private:
    template <class Pair>
    friend class VariantList;

    int _index = 0;
    std::optional<std::string_view> _name;
};

/// The variants that an artist has prepared for an object, as <item> children. A key that picks none changes nothing.
template <class Pair>
class VariantList : public Component
{
public:
    std::vector<Pair> Items;
    bool Rename = false;  ///< Without it no name picks anything.

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("rename", Rename)("item", Items);
    }

protected:
    [[nodiscard]] const Pair* Pick(const VariantKey& key) const
    {
        int index = key._index;
        if (key._name && Rename)
            index = NumberOf([&](const Pair& item) { return item.Name == *key._name; });
        return index >= 1 && index <= std::ssize(Items) ? &Items[index - 1] : nullptr;
    }

    /// That of the first item that matches; 0 when none does.
    template <class Predicate>
    [[nodiscard]] int NumberOf(const Predicate& matches) const
    {
        const auto found = std::ranges::find_if(Items, matches);
        return found == Items.end() ? 0 : static_cast<int>(found - Items.begin()) + 1;
    }
};
}
