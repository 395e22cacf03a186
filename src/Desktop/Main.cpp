#include "Desktop/Browser.h"
#include "Desktop/CaFile.h"
#include "Desktop/DataFolder.h"
#include "Desktop/Options.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/Url.h"
#include "Engine/Window/Window.h"
#include "LocalDevice/Device.h"
#include "LocalServer/Server.h"
#include "SetUp.h"

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <system_error>

namespace Desktop
{
namespace
{
using namespace Engine;

constexpr auto DATABASE_NAME = "players.db";

/// Whether neither the options nor the settings name a balance server.
bool NeedsLocalServer(const Options& options, const Settings& settings)
{
    const auto url = settings.find("serverUrl");
    return options.ServerUrl.empty() && (url == settings.end() || url->second.empty());
}

/// Points the host at its balance server: the one in the options, or in the settings, or else a local one, which is
/// then returned.
std::unique_ptr<LocalServer::Server> ChooseServer(const Options& options, Host& host)
{
    std::string& url = host.Settings["serverUrl"];
    if (!options.ServerUrl.empty())
        url = options.ServerUrl;
    if (!url.empty())
    {
        if (Url::Scheme(url) != "https")
            throw Error("The server's address must start with https://");
        url.erase(url.find_last_not_of('/') + 1);
        return nullptr;
    }

    auto server = std::make_unique<LocalServer::Server>(LocalServer::Options{
        .DatabaseFile = host.DataFolder / DATABASE_NAME,
        .ReadTable = LocalServer::TablesOfPackage(host.PackageFolder),
        .Seed = std::random_device()(),
        .AllowCheats = host.Settings["allowCheats"] == "true",
    });
    url = server->Url();
    host.TrustedCertificate = server->CertificatePem();
    host.ClientCertificate = LocalServer::HttpsListener::ClientPass().PemWithKey();
    return server;
}

void Play(const Options& options, const Settings& settings)
{
    // A file that is given and read before anything is written, so that a refusal leaves no trace.
    const std::string trusted = options.CaFile.empty() ? "" : ReadCaFile(options.CaFile);
    // Nothing may be written in a folder where the saved game cannot be.
    if (NeedsLocalServer(options, settings))
        LocalServer::CheckDatabasePath(DataFolder::Locate(options.DataFolder) / DATABASE_NAME);
    const DataFolder folder(options.DataFolder);
    Log::SetSink(Log::FileSink(folder.Path() / "skarvel.log", options.Verbose));
    if (folder.OthersMayWrite())
        Log::Warning("Other users may write to the data folder {}, and so change the saves", folder.Path().string());

    Host host{
        .DataFolder = folder.Path(),
        .PackageFolder = ProgramFolder() / "package",
        .Settings = settings,
        .ScreenSize = options.ScreenSize,
        .Seed = std::random_device()(),
        .OpenUrl = OpenInBrowser,
        .Native = std::make_shared<LocalDevice::Device>(folder.Path()),
        .TrustedCertificate = trusted,
        .UseKeyring = true,
        .UseAudioDevice = true,
    };
    const auto localServer = ChooseServer(options, host);

    Window window("Skarvel", options.ScreenSize);
    std::string failure;
    host.Quit = [&window] { window.Close(); };
    host.Fail = [&window, &failure](const std::string& reason) {
        failure = reason;
        window.Close();
    };
    Application application(std::move(host));
    Log::Info("Skarvel {} starts", Application::Version());
    Game::SetUp::StartGame();
    window.Run(application);
    if (!failure.empty())
        throw Error("{}", failure);
    Log::Info("Skarvel ends");
}

/// Why the program ends, in words for the user.
std::string Reason(const std::exception& exception)
{
    // What refuses a thread says only "Resource temporarily unavailable".
    const auto* refused = dynamic_cast<const std::system_error*>(&exception);
    if (refused && refused->code() == std::errc::resource_unavailable_try_again)
        return THREADS_REFUSED;
    return exception.what();
}
}
}

int main(int argc, char** argv)
{
    // Only the user may read what the game writes, and a peer that hangs up or a file that reaches the size limit is an
    // error rather than a signal.
    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try
    {
        Engine::Settings settings = Engine::ReadSettings(Engine::ProgramFolder() / "game.json");
        if (const auto options = Desktop::Options::Parse(argc, argv, settings["version"]))
            Desktop::Play(*options, settings);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& exception)
    {
        const std::string reason = Desktop::Reason(exception);
        Engine::Log::Write(Engine::LogLevel::Fatal, reason);
        fmt::print(stderr, "skarvel: {}\n", reason);
        return EXIT_FAILURE;
    }
}
