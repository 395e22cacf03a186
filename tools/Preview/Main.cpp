/*
 * Renders templates and scenes to one PNG from the command line. The parsed options drive a single
 * pass: start the application, load the texts, put every named template or scene in place,
 * activate the requested objects, step the clock, then draw offscreen and write the image. An
 * exception on the way ends the run with its message on stderr and a failing exit code.
 */
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/Package.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Offscreen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Canvas.h"
#include "Game/GameComponents.h"
#include "Game/Localization/LocalizationManager.h"

#include <CLI/CLI.hpp>

namespace
{
using namespace Engine;

constexpr float FRAME = 1.0f / 60;
constexpr Color BACKDROP{0.31f, 0.6f, 0.75f};

struct Options
{
    // Parsing puts every positional argument here, the PNG included; main then moves the last one
    // to Picture.
    std::vector<std::string> Archives;
    std::filesystem::path Picture;
    std::filesystem::path Package = ProgramFolder() / "package";
    std::array<int, 2> Screen{1080, 1920};
    float Seconds = 1;
    float WorldWidth = 48;
    bool Chinese = false;
    std::vector<std::string> Shown;
};

/// A camera and a canvas, for templates that bring none of their own. Returns the canvas.
Transform& SetStage(const Options& options)
{
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Width = options.WorldWidth;
    camera.Background = BACKDROP;

    SceneObject& canvas = SceneObject::CreateRect("Stage");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    return canvas.GetTransform();
}

// Throws if the archive holds no template of that name. `canvas` is used only for templates that
// need a host, never for scenes.
void Show(const std::string& path, Package& package, Transform& canvas)
{
    const bool isScene = path.ends_with(".scene");
    const AssetPath place(path);
    // A scene's template is named after its file: "Maps/Town.scene" is opened whole and "Town"
    // loaded from it. Other paths are split into archive and asset name by AssetPath.
    const auto layout = isScene ? package.Open(path).Load<Template>(std::filesystem::path(path).stem().string())
                                : package.Open(place.ArchiveName).Load<Template>(place.AssetName);
    if (!layout)
        throw Error("There is no template \"{}\"", path);

    // A rect root without a CanvasScaler of its own goes onto the shared stage; other roots are
    // instantiated with null.
    const SceneObject& root = layout->Root();
    if (isScene)
        SceneManager::Open(*layout, true);
    else
        layout->Instantiate(root.GetTransform().AsRect() && !root.TryGet<CanvasScaler>() ? &canvas : nullptr);
}

void Photograph(const Options& options)
{
    Host host{.DataFolder = ProgramFolder() / "preview-data",
              .PackageFolder = options.Package,
              .Settings = ReadSettings(ProgramFolder() / "game.json"),
              .ScreenSize = {options.Screen[0], options.Screen[1]}};
    create_directories(host.DataFolder);
    Application application(host);
    Game::RegisterComponents();

    // The texts come from the package beside the program, even when --package names another folder
    // for the templates.
    auto& texts = Game::LocalizationManager::Instance();
    texts.Load(Game::Data::TableFilesAmong(Package(ProgramFolder() / "package").Open("Text").LoadAll()));
    texts.SetLan(options.Chinese ? 1 : 0);

    Package package(options.Package);
    Transform& canvas = SetStage(options);
    for (const std::string& archive : options.Archives)
        Show(archive, package, canvas);
    // Runs after everything is shown, so a path may point into any of the files, and before the
    // stepping, so activated objects run for the full time too.
    for (const std::string& path : options.Shown)
    {
        SceneObject* object = SceneManager::FindObject(path);
        if (!object)
            throw Error("There is no object \"{}\"", path);
        object->SetActive(true);
    }

    // The default of 1 second gives 60 steps; 0 seconds still gives one.
    for (int frames = std::max(1, RoundToInt(options.Seconds / FRAME)); frames > 0; --frames)
        application.Step(FRAME);

    DrawList list;
    Application::Draw(list);
    Offscreen::Instance().Draw(list, host.ScreenSize);
    WriteFileAtomically(options.Picture, Offscreen::Instance().Read().ToPng());
}
}

int main(int argc, char** argv)
try
{
    Options options;
    CLI::App program("Saves a picture of templates and scenes, without the game's code behind them.");
    program.add_option("files", options.Archives, "Each X.template, X.scene or Archive/Name, then the PNG to write")
        ->required()
        ->expected(2, -1);
    // "1080x1920" is split at the x, and each half must lie within 1 to 8192.
    program.add_option("--screen", options.Screen, "WxH")->delimiter('x')->check(CLI::Range(1, 8192));
    program.add_option("--seconds", options.Seconds, "How long to let it run first");
    program.add_option("--world-width", options.WorldWidth,
                       "The units across the screen, for a world without a camera");
    program.add_option("--show", options.Shown, "The paths of inactive objects to activate");
    program.add_option("--package", options.Package, "Another package folder");
    program.add_flag("--chinese", options.Chinese, "Use the Chinese texts");
    CLI11_PARSE(program, argc, argv);

    // At least two positionals are required, so an input remains after the PNG is taken off. Left
    // in, it would be opened as a template.
    options.Picture = options.Archives.back();
    options.Archives.pop_back();
    Photograph(options);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
