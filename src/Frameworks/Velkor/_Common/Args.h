#pragma once

#include "Frameworks/Velkor/_Common/Common.h"

#include <any>
#include <vector>

namespace Velkor
{
class Args;

/// A copy of any value, or none. Every kind of text is kept as a `std::string`.
class Boxed
{
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}

    template <class T>
    requires(!std::same_as<T, Args>) Boxed(T value)
    {
        if constexpr (std::convertible_to<T, std::string_view>)
            _value = std::string(value);
        else
            _value = std::move(value);
    }

    [[nodiscard]] bool IsNone() const { return !_value.has_value(); }

    /// Null unless the value is exactly a `T`.
    template <class T>
    [[nodiscard]] const T* As() const
    {
        return std::any_cast<T>(&_value);
    }

    /// For messages.
    [[nodiscard]] std::string Kind() const { return IsNone() ? "none" : TypeName(_value.type()); }

private:
    std::any _value;
};

/// What a screen or a state is opened with: `{level, point}`, read back by position with `args.Get<int>(0)`.
class Args
{
public:
    Args() = default;
    Args(std::initializer_list<Boxed> values) : _values(values) {}

    [[nodiscard]] int Size() const { return static_cast<int>(_values.size()); }

    /// Whether there is a value, other than none, at `index`.
    [[nodiscard]] bool Has(int index) const { return index >= 0 && index < Size() && !_values[index].IsNone(); }

    template <class T>
    [[nodiscard]] bool Is(int index) const
    {
        return Has(index) && _values[index].As<T>();
    }

    /// Throws, naming the receiver and the position, unless the value is exactly a `T`.
    template <class T>
    [[nodiscard]] const T& Get(int index) const
    {
        if (!Is<T>(index))
            ThrowMismatch(index, typeid(T));
        return *_values[index].As<T>();
    }

    /// For an optional argument. A value of another type still throws.
    template <class T>
    [[nodiscard]] T GetOr(int index, std::type_identity_t<T> fallback = {}) const
    {
        return Has(index) ? Get<T>(index) : fallback;
    }

    void SetReceiver(const std::type_info& receiver) { _receiver = &receiver; }

private:
    [[noreturn]] void ThrowMismatch(int index, const std::type_info& wanted) const;

    std::vector<Boxed> _values;
    const std::type_info* _receiver = nullptr;
};
}
