/*
 * Runs the game's client against a server in the same process, with the test's clock behind the
 * server's. Run finishes transfers before each frame it steps, while LogIn and Cheat start a
 * request, let it settle and expect its callback exactly once.
 */
#include "Support/OnlineTest.h"

#include "Engine/Core/Files.h"
#include "Engine/Net/HttpClient.h"
#include "Frameworks/Velkor/Behaviour/BehaviourManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/GameTime.h"

namespace Testing
{
using namespace Game;

OnlineTest::OnlineTest() : Server(ServerOptions())
{
    Host.PackageFolder = ProgramFolder() / "package";
    Host.Native = Native;
    Host.Settings["serverUrl"] = Server.Url();
    Host.TrustedCertificate = Server.CertificatePem();
}

LocalServer::Options OnlineTest::ServerOptions()
{
    LocalServer::Options options = SmallServerOptions(Folder.Path());
    // Now and ServerLead are read at each call, so changing either in the middle of a test moves
    // the server's clock too.
    options.Now = [this] { return Now + ServerLead; };
    return options;
}

void OnlineTest::SetUp()
{
    FrameworkTest::SetUp();
    ASSERT_TRUE(StartArchives());
    StartCanvas();
    LoadShippedTables();  // For the texts.
    LoadTables(SmallTables());

    FSMManager::Init(*HostObject);
    BehaviourManager::Instance().Register(GameTime::Init(*HostObject));
}

void OnlineTest::Run(float seconds)
{
    constexpr float STEP = 0.125f;  // Adds up exactly.
    // Only whole steps are taken: Run(0.2) takes two, which is 0.25 s.
    for (float elapsed = 0; elapsed < seconds; elapsed += STEP)
    {
        HttpClient::FinishTransfers();
        Step(1, STEP);
    }
    HttpClient::FinishTransfers();
}

void OnlineTest::LogIn()
{
    testing::MockFunction<void()> loggedIn;
    // The mock is checked when it goes out of scope, so the callback must come before Settle
    // returns.
    EXPECT_CALL(loggedIn, Call());
    Save.Login(loggedIn.AsStdFunction());
    Settle();
}

void OnlineTest::Cheat(const std::string& command)
{
    testing::MockFunction<void(bool)> done;
    SCOPED_TRACE(command);
    EXPECT_CALL(done, Call(true));
    Role.Admin(command, done.AsStdFunction());
    Settle();
}

int OnlineTest::TimesLogged(std::string_view text) const
{
    const std::string log = Logged.Text();
    int times = 0;
    // Overlapping matches count: "aa" is found twice in "aaa".
    for (size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1))
        ++times;
    return times;
}
}
