/*
 * Runs the application in a real window and ends it by a signal that a script raises from inside
 * the third frame. The loop has to finish in that same frame, after telling the script once that
 * it is paused.
 */
#include "Engine/Core/Time.h"
#include "Engine/Scene/Script.h"
#include "Engine/Window/Window.h"
#include "Support/EngineTest.h"

#include <csignal>

namespace Testing
{
namespace
{
using namespace Engine;

struct Interrupter final : Script
{
    void OnUpdate() override
    {
        if (Time::FrameCount() == 3)
            std::raise(SignalNumber);
    }

    void OnPause(bool paused) override { Pauses.push_back(paused); }

    int SignalNumber = 0;
    std::vector<bool> Pauses;
};

struct Signalled : EngineTest, testing::WithParamInterface<int>
{
};

TEST_P(Signalled, TheWindowPausesTheApplicationAndCloses)
{
    // Has to come before the window is made, since SDL picks its video driver then; this one needs
    // no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::signal(GetParam(), SIG_DFL);  // A test that is run in the background inherits an ignored SIGINT.
    auto& script = SceneObject::Create("script").Add<Interrupter>();
    script.SignalNumber = GetParam();

    Window("Test", {90, 160}).Run(*App);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(script.Pauses, std::vector{true});
}

INSTANTIATE_TEST_SUITE_P(Window, Signalled, testing::Values(SIGINT, SIGTERM));
}
}
