#include "LocalDevice/NativeClass.h"

#include "Engine/Native/NativeBridge.h"

#include <nlohmann/json.hpp>

namespace LocalDevice
{
std::string Call::Text(size_t index) const
{
    const std::string* text = index < Args.size() ? std::get_if<std::string>(&Args[index]) : nullptr;
    return text ? *text : "";
}

NativeValue NativeClass::Invoke(std::string_view method, const NativeArgs& args)
{
    if (method == "getInstance")
        return shared_from_this();
    if (const auto found = _methods.find(method); found != _methods.end())
        return found->second({method, args});

    Log::Error("[Device] {} has no method {}", _name, method);
    return {};
}

Method Returns(NativeValue value)
{
    return [value = std::move(value)](const Call&) { return value; };
}

Methods WithLogged(Methods methods, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        methods.emplace(name, [](const Call& call) { Log::Info("[Device] {}", call.Method); });
    return methods;
}

void Answer(std::string method, std::string text)
{
    NativeBridge::Post("_PlatformServices", std::move(method), std::move(text));
}

void AnswerJson(std::string method, const nlohmann::json& object)
{
    Answer(std::move(method), object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
}
