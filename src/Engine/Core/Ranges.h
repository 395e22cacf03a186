#pragma once

#include <algorithm>

namespace Engine
{
/// The first element whose `field` equals `value`, or null: `FindBy(pets, &Pet::id, 3)`.
template <class Range, class Field, class Value>
[[nodiscard]] auto* FindBy(Range& range, Field field, const Value& value)
{
    const auto found = std::ranges::find(range, value, field);
    return found == range.end() ? nullptr : &*found;
}

template <class Range, class Value>
[[nodiscard]] bool Contains(const Range& range, const Value& value)
{
    return std::ranges::find(range, value) != std::ranges::end(range);
}
}
