#include "Desktop/Browser.h"
#include "Desktop/DataFolder.h"
#include "Desktop/Options.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Template.h"
#include "Engine/Window/Window.h"

#include <csignal>
#include <random>
#include <sys/stat.h>

namespace Desktop
{
namespace
{
using namespace Engine;

void Play(const Options& options, const Settings& settings)
{
    const DataFolder folder(options.DataFolder);
    Log::SetSink(Log::FileSink(folder.Path() / "skarvel.log", options.Verbose));

    Window window("Skarvel", options.ScreenSize);
    Application application({
        .DataFolder = folder.Path(),
        .PackageFolder = ProgramFolder() / "package",
        .Settings = settings,
        .ScreenSize = options.ScreenSize,
        .Seed = std::random_device()(),
        .OpenUrl = OpenInBrowser,
        .UseKeyring = true,
        .UseAudioDevice = true,
    });
    Log::Info("Skarvel {} starts", Application::Version());

    // TODO(SetUp): start the local device, the local server and the game in place of the bare canvas.
    const AssetPtr<Template> canvas = Resources::Load<Template>("Canvas");
    if (!canvas)
        throw Error("The package holds no canvas");
    canvas->Instantiate();
    window.Run(application);
    Log::Info("Skarvel ends");
}
}
}

int main(int argc, char** argv)
{
    // Only the user may read what the game writes, and a peer that hangs up is an error rather than a signal.
    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        Engine::Settings settings = Engine::ReadSettings(Engine::ProgramFolder() / "game.json");
        if (const auto options = Desktop::Options::Parse(argc, argv, settings["version"]))
            Desktop::Play(*options, settings);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& exception)
    {
        fmt::print(stderr, "skarvel: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}
