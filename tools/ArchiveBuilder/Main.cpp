/*
 * Runs the builder from the command line: reads the paths and settings, builds the package and
 * prints each mistake on a line of its own. The exit code tells success only when there were none.
 * An exception that gets out of the build is printed too, by the handler that encloses the whole
 * of main.
 */
#include "ArchiveBuilder/Steps.h"
#include "Game/GameComponents.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
try
{
    ArchiveBuilder::Options options;
    std::filesystem::path settings;

    CLI::App program("Turns content into the game's archives and their manifest.");
    program.add_option("content", options.ContentFolder, "The content")->required()->check(CLI::ExistingDirectory);
    program.add_option("package", options.PackageFolder, "Where the archives go")->required();
    program.add_option("--settings", settings, "The deployment settings")->required()->check(CLI::ExistingFile);
    program.add_option("--base", options.BaseFolder, "Other content, whose kit and art this one may use")
        ->check(CLI::ExistingDirectory);
    // An option on the command line takes precedence over the environment variable.
    program.add_option("--cache", options.CacheFolder, "Keeps pictures and sounds between builds")
        ->envname("SKARVEL_CONTENT_CACHE");
    // Returns from main by itself after a bad argument or a request for help.
    CLI11_PARSE(program, argc, argv);

    if (options.CacheFolder.empty())
        options.CacheFolder = Engine::ProgramFolder() / "content-cache";
    options.Settings = Engine::ReadSettings(settings);
    Game::RegisterComponents();

    const std::set<std::string> mistakes = ArchiveBuilder::BuildPackage(options);
    for (const std::string& mistake : mistakes)
        fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
