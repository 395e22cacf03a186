#pragma once

#include "Engine/Core/Math.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
class NativeSide;

/// Deployment settings by name, as in config/game.json.
using Settings = std::map<std::string, std::string, std::less<>>;

/// All that the engine takes from the program around it: a window on the desktop, a fixture in a test.
struct Host
{
    std::filesystem::path DataFolder;     ///< Writable, and private to the user.
    std::filesystem::path PackageFolder;  ///< The archives and the manifest that ship with the game.
    Engine::Settings Settings;

    glm::ivec2 ScreenSize{1080, 1920};
    std::optional<Rect> SafeArea;  ///< The whole screen when there is none.

    uint64_t Seed = 0;
    std::function<std::chrono::system_clock::time_point()> Clock = std::chrono::system_clock::now;
    std::function<void(const std::string& url)> OpenUrl;
    std::function<void()> Quit;
    std::function<void(const std::string& reason)> Fail;  ///< Ends the run because the game cannot go on.

    std::shared_ptr<NativeSide> Native;  ///< Without one, no native class can be opened.
    std::string TrustedCertificate;      ///< In PEM form; trusted beside the system's authorities.
    std::string ClientCertificate;       ///< With its key, in PEM form: shown to a server that asks who the client is.
    bool UseKeyring = false;
    bool UseAudioDevice = false;
};

/// Reads a flat JSON object. Numbers and booleans become their text.
[[nodiscard]] Settings ReadSettings(const std::filesystem::path& file);
}
