/*
 * Links the engine to the host's native side, which may be absent: classes then open as empty
 * objects and the device facts are defaults. Answers are queued by Post and handed to listeners by
 * DeliverAnswers.
 */
#include "Engine/Native/NativeBridge.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine
{
NativeObject NativeBridge::OpenClass(std::string_view name)
{
    const auto& side = Application::GetHost().Native;
    return NativeObject(side ? side->OpenClass(name) : nullptr);
}

const DeviceFacts& NativeBridge::Device()
{
    static const DeviceFacts unknown;
    const auto& side = Application::GetHost().Native;
    return side ? side->Facts() : unknown;
}

void NativeBridge::Listen(Component& receiver, std::string method, Handler handler)
{
    // The name is copied into the key now, so a later rename does not move the listener. Listening
    // again under the same pair replaces the handler.
    Running()._listeners[{receiver.Name(), std::move(method)}] = {receiver, std::move(handler)};
}

void NativeBridge::Post(std::string object, std::string method, std::string argument)
{
    Running()._answers.emplace_back(Address(std::move(object), std::move(method)), std::move(argument));
}

void NativeBridge::DeliverAnswers()
{
    // The queue is emptied first, so an answer posted by a handler waits for the next delivery.
    for (const auto& answer : std::exchange(_answers, {}))
    {
        const auto found = _listeners.find(answer.first);
        if (found != _listeners.end() && found->second.first)
            Guarded([&] { Invoke(found->second.second, answer.second); });
        else
            Log::Warning("Nothing on \"{}\" takes the native answer {}", answer.first.first, answer.first.second);
    }
}
}
