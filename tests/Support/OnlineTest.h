#pragma once

#include "Frameworks/Velkor/UI/CanvasManager.h"
#include "Game/Save/SaveManager.h"
#include "Support/FakeNativeSide.h"
#include "Support/FrameworkTest.h"
#include "Support/TestServer.h"

namespace Testing
{
/// The request layer and the player record, facing the local server on SmallTables over real HTTPS.
class OnlineTest : public FrameworkTest
{
protected:
    OnlineTest();

    void SetUp() override;

    /// Runs frames for that much game time. A transfer takes none of it.
    void Run(float seconds);
    /// Runs until whatever needs no retry has been answered.
    void Settle() { Run(1); }

    void LogIn();
    /// Has the server run a console command, and logs in again.
    void Cheat(const std::string& command);

    template <class Screen>
    [[nodiscard]] static bool IsOpen()
    {
        return Velkor::UI::CanvasManager::Instance().GetUI<Screen>() != nullptr;
    }

    /// How often the log holds a text.
    [[nodiscard]] int TimesLogged(std::string_view text) const;
    [[nodiscard]] int Toasts(const std::string& key = "") const { return TimesLogged("toast " + key); }

    std::chrono::seconds ServerLead{0};  ///< How far the server's clock is ahead of the device's.
    TestServer Server;
    std::shared_ptr<FakeNativeSide> Native = std::make_shared<FakeNativeSide>();
    Game::SaveManager& Save = Game::SaveManager::Instance();
    Game::SaveRole& Role = Save.Role();

private:
    LocalServer::Options ServerOptions();
};
}
