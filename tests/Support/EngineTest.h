#pragma once

#include "Engine/Core/Application.h"
#include "Support/FakeNativeSide.h"
#include "Support/Finger.h"
#include "Support/LogCapture.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <optional>

namespace Testing
{
inline constexpr float FRAME = 1.0f / 60;

/// An engine without a window, stepped by hand. A fixture changes `Host` in its constructor.
class EngineTest : public testing::Test
{
protected:
    EngineTest();

    void SetUp() override { App.emplace(Host); }
    void TearDown() override { App.reset(); }

    /// Transfers in flight finish before each frame.
    virtual void AfterFrame() {}

    void Step(int frames = 1, float seconds = FRAME);
    void Wait(float seconds);

    /// Steps until `done` holds. False when it does not within `seconds` of game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 10);

    LogCapture Logged;
    TemporaryFolder Folder;
    std::chrono::system_clock::time_point Now;  ///< The host's clock. It moves with the frames.
    Finger Thumb{[this] { Step(); }};
    std::shared_ptr<FakeNativeSide> Native = std::make_shared<FakeNativeSide>();
    Engine::Host Host;
    std::optional<Engine::Application> App;
};
}
