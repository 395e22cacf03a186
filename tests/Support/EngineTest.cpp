/*
 * Gives the engine a host whose clock, data folder and native side belong to the test. Wait and
 * WaitUntil both go through Step, which moves the clock and the frames together.
 */
#include "Support/EngineTest.h"

#include "Engine/Core/Files.h"
#include "Engine/Net/HttpClient.h"
#include "LocalServer/HttpsListener.h"

namespace Testing
{
using namespace std::chrono;

EngineTest::EngineTest() : Now(sys_days(2025y / June / 2) + 9h)
{
    Host.DataFolder = Folder.Path();
    Host.PackageFolder = Engine::ProgramFolder() / "package";
    Host.Settings = Engine::ReadSettings(Engine::ProgramFolder() / "game.json");
    Host.Clock = [this] { return Now; };
    Host.Native = Native;
    // The same pass as the game's, which every local listener asks for.
    Host.ClientCertificate = LocalServer::HttpsListener::ClientPass().PemWithKey();
}

void EngineTest::Step(int frames, float seconds)
{
    for (int i = 0; i < frames; ++i)
    {
        // The clock moves before the frame runs, so that the frame already sees the new time.
        Now += round<system_clock::duration>(duration<float>(seconds));
        Engine::HttpClient::FinishTransfers();
        App->Step(seconds);
        AfterFrame();
    }
}

void EngineTest::Wait(float seconds)
{
    // Rounded to whole frames: 0.5 s is 30 of them.
    Step(Engine::RoundToInt(seconds / FRAME));
}

bool EngineTest::WaitUntil(const std::function<bool()>& done, float seconds)
{
    // Checked before the first step, so a condition that already holds costs no frame.
    for (float waited = 0; !done(); waited += FRAME)
    {
        if (waited > seconds)
            return false;
        Step();
    }
    return true;
}
}
