/*
 * Turns the command line into an Options value. Parse registers the options with CLI11 and lets it
 * fill the fields, then checks what CLI11 can't judge: empty paths, the server's scheme and the
 * screen size. The size arrives as text and goes through ReadSize and ReadSide at the end. A
 * mistake leaves as an Engine::Error.
 */
#include "Desktop/Options.h"

#include "Engine/Core/Error.h"
#include "Engine/Net/Url.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace Desktop
{
namespace
{
constexpr int MIN_SIDE = 200;
constexpr int MAX_SIDE = 8192;

// The whole text must be one number: from_chars stops at the first character it can't use, so
// "200px" fails on where it stopped, and an empty text on the error code. `side` may already be
// overwritten when this returns false.
bool ReadSide(std::string_view text, int& side)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= MIN_SIDE && side <= MAX_SIDE;
}

// Splits at the first "x", so "1080x1920x2" fails because "1920x2" is not a whole number.
glm::ivec2 ReadSize(std::string_view text)
{
    glm::ivec2 size;
    const size_t cross = text.find('x');
    if (cross == text.npos || !ReadSide(text.substr(0, cross), size.x) || !ReadSide(text.substr(cross + 1), size.y))
        throw Engine::Error("--screen takes a size such as 1080x1920, with sides from {} to {}, not \"{}\"", MIN_SIDE,
                            MAX_SIDE, text);
    return size;
}
}

std::optional<Options> Options::Parse(int argc, const char* const* argv, const std::string& version)
{
    Options options;
    // The default takes the same path as a typed size, so it too must keep within MIN_SIDE and
    // MAX_SIDE, or a start without --screen would throw.
    std::string screen = fmt::format("{}x{}", options.ScreenSize.x, options.ScreenSize.y);

    CLI::App parser("Hold the island against the waves, with your pets at your side.", "skarvel");
    parser.set_version_flag("--version", "skarvel " + version);
    parser.add_option("--data-dir", options.DataFolder, "Where saves and the log go (default: $XDG_DATA_HOME/skarvel)")
        ->type_name("DIR");
    parser.add_option("--screen", screen, "The size of the phone's screen (default: " + screen + ")")->type_name("WxH");
    parser.add_option("--server", options.ServerUrl, "A balance server to use in place of the built-in one")
        ->type_name("URL");
    parser.add_option("--ca-file", options.CaFile, "A certificate to trust for that server, in PEM form")
        ->type_name("FILE");
    parser.add_flag("--verbose", options.Verbose, "Repeat the whole log on stderr");
    try
    {
        parser.parse(argc, argv);
    }
    catch (const CLI::Success& answered)
    {
        // CLI11 reports --help and --version as exceptions. Success derives from ParseError, so it
        // must be caught first, or a request for help would end as an error. Here exit prints the
        // answer, and its return code is not needed.
        parser.exit(answered);
        return {};
    }
    catch (const CLI::ParseError& error)
    {
        throw Engine::Error("{} (see --help)", error.what());
    }

    // An empty text would stand for the usual folder or server, or for trusting the system's authorities.
    if (parser.count("--data-dir") > 0 && options.DataFolder.empty())
        throw Engine::Error("--data-dir takes a folder, not an empty text");
    if (parser.count("--ca-file") > 0 && options.CaFile.empty())
        throw Engine::Error("--ca-file takes a file, not an empty text");
    // A scheme is the same in any case, as the request layer takes it.
    if (parser.count("--server") > 0 && Engine::Url::Scheme(options.ServerUrl) != "https")
        throw Engine::Error("--server takes an address that starts with https://, not \"{}\"", options.ServerUrl);
    options.ScreenSize = ReadSize(screen);
    return options;
}
}
