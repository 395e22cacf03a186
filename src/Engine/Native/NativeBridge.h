#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Native/NativeSide.h"

#include <functional>
#include <map>

namespace Engine
{
class Component;

/// The way to the device's own code. Calls go by class and method name; answers by object and method name.
class NativeBridge final : public Subsystem<NativeBridge>
{
public:
    using Handler = std::function<void(const std::string& argument)>;

    /// The class through which a device shows the activity and the view that the engine runs in.
    static constexpr auto PLAYER_CLASS = "engine.Player";

    /// Empty when the device has no such class.
    [[nodiscard]] static NativeObject OpenClass(std::string_view name);

    [[nodiscard]] static const DeviceFacts& Device();

    /// Takes the answers that name the receiver's object and `method`, for as long as the receiver lives.
    static void Listen(Component& receiver, std::string method, Handler handler);

    /// Queues an answer for the start of the next frame. One that nobody takes is logged and dropped.
    static void Post(std::string object, std::string method, std::string argument);

    void DeliverAnswers();

private:
    using Address = std::pair<std::string, std::string>;

    std::map<Address, std::pair<Ref<Component>, Handler>> _listeners;
    std::vector<std::pair<Address, std::string>> _answers;
};
}
