#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Native/NativeObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>

namespace LocalDevice
{
using namespace Engine;

/// One call from the game. An argument that is missing or of another type reads as empty.
struct Call
{
    std::string_view Method;
    const NativeArgs& Args;

    [[nodiscard]] std::string Text(size_t index) const;
    [[nodiscard]] bool Flag(size_t index) const { return index < Args.size() && Args[index] == NativeValue(true); }
};

/// The body of a method, which may or may not give a result.
class Method : public std::function<NativeValue(const Call&)>
{
public:
    template <std::invocable<const Call&> Body>
    Method(Body body)
        : function([body = std::move(body)](const Call& call) -> NativeValue {
              if constexpr (std::is_void_v<decltype(body(call))>)
              {
                  body(call);
                  return {};
              }
              else
                  return body(call);
          })
    {
    }
};

using Methods = std::map<std::string, Method, std::less<>>;

/// A class that is also its only instance.
class NativeClass final : public NativePeer, public std::enable_shared_from_this<NativeClass>
{
public:
    NativeClass(std::string name, Methods methods) : _name(std::move(name)), _methods(std::move(methods)) {}

    NativeValue Invoke(std::string_view method, const NativeArgs& args) override;

private:
    std::string _name;
    Methods _methods;
};

[[nodiscard]] Method Returns(NativeValue value);

/// Methods that have no effect here. Their names go to the log; their arguments, which may be secret, do not.
[[nodiscard]] Methods WithLogged(Methods methods, std::initializer_list<const char*> names);

/// These reach the game's platform services in the next frame.
void Answer(std::string method, std::string text);
void AnswerJson(std::string method, const nlohmann::json& object);

inline constexpr auto NOT_AVAILABLE = "Not available on this device";
}
