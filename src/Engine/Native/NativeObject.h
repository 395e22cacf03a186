#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine
{
class NativePeer;

using NativeBytes = std::vector<uint8_t>;

/// An argument or a result. The first alternative is null, or no result.
using NativeValue =
    std::variant<std::monostate, bool, int, float, std::string, NativeBytes, std::shared_ptr<NativePeer>>;
using NativeArgs = std::vector<NativeValue>;

/// A class or an object, as the native side implements it.
class NativePeer
{
public:
    virtual ~NativePeer() = default;

    virtual NativeValue Invoke(std::string_view method, const NativeArgs& args) = 0;
};

/// The game's handle to a native class or object. A call on an empty one does nothing and gives the default result.
class NativeObject
{
public:
    NativeObject() = default;
    explicit NativeObject(std::shared_ptr<NativePeer> peer) : _peer(std::move(peer)) {}

    explicit operator bool() const { return _peer != nullptr; }

    /// The object as an argument.
    [[nodiscard]] NativeValue Value() const { return _peer; }

    /// Calls a method and waits for it. A result that is not a `Result` reads as the default one.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const
    {
        [[maybe_unused]] const NativeValue result =
            _peer ? _peer->Invoke(method, NativeArgs{NativeValue(std::forward<Args>(args))...}) : NativeValue();
        if constexpr (std::is_same_v<Result, NativeObject>)
            return NativeObject(As<std::shared_ptr<NativePeer>>(result));
        else if constexpr (!std::is_void_v<Result>)
            return As<Result>(result);
    }

private:
    template <class T>
    [[nodiscard]] static T As(const NativeValue& value)
    {
        return std::holds_alternative<T>(value) ? std::get<T>(value) : T();
    }

    std::shared_ptr<NativePeer> _peer;
};
}
