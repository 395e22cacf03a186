#pragma once

#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Support/EngineTest.h"

namespace Testing
{
/// The platform services, started on the host's native side.
class PlatformTest : public EngineTest
{
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override
    {
        EngineTest::SetUp();
        Velkor::Platform::Instance();
        Step();
        StartCalls = Native->TakeCalls();
    }

    /// Sends an answer from the native side and lets it arrive.
    void Answer(std::string method, std::string argument = "")
    {
        FakeNativeSide::Answer(std::move(method), std::move(argument));
        Step();
    }

    /// A callback that adds its arguments to `Heard`, after `label` and with blanks between.
    [[nodiscard]] auto Hear(std::string label = "")
    {
        return [this, label](const auto&... args) {
            Heard.push_back(label + fmt::to_string(fmt::join(Texts{fmt::to_string(args)...}, " ")));
        };
    }

    template <class T>
    [[nodiscard]] static T& ServiceOf()
    {
        return Velkor::Platform::Instance().WebViewNative().Get<T>();
    }

    Texts StartCalls;
    Texts Heard;
};
}
