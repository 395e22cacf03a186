#pragma once

#include "Engine/Native/NativeSide.h"

#include <map>
#include <set>

namespace Testing
{
/// A native side that has every class, records every call and answers nothing by itself.
class FakeNativeSide final : public Engine::NativeSide
{
public:
    struct Call
    {
        std::string Class;
        std::string Method;
        Engine::NativeArgs Args;

        [[nodiscard]] const std::string& Text(size_t index) const { return std::get<std::string>(Args.at(index)); }
    };

    std::shared_ptr<Engine::NativePeer> OpenClass(std::string_view name) override;
    const Engine::DeviceFacts& Facts() const override { return Device; }

    /// Posts an answer to the platform services. It arrives in the next frame.
    static void Answer(std::string method, std::string argument = "");

    [[nodiscard]] std::vector<Call> CallsOf(std::string_view method) const;

    /// The calls so far, each written as `showToast(Hello, LONG)`. They are then forgotten.
    std::vector<std::string> TakeCalls();

    /// Results by method, or by method and arguments, as in "GetGameConfig(FlavorVersion)".
    std::map<std::string, Engine::NativeValue> Results;
    std::set<std::string, std::less<>> MissingClasses;
    Engine::DeviceFacts Device{.UniqueIdentifier = "test-device", .Model = "Test phone", .Locale = "en_GB"};

private:
    class Peer;

    std::vector<Call> _calls;
};
}
