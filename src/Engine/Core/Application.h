#pragma once

#include "Engine/Core/Host.h"

#include <string_view>

namespace Engine
{
class DrawList;

/// The running engine. A process has one at a time; its host makes it, steps it and tells it of pauses.
class Application
{
public:
    explicit Application(Host host);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame that took `realSeconds`. It draws nothing.
    void Step(float realSeconds);

    /// Replaces the content of `list` with what the camera and the canvases show.
    static void Draw(DrawList& list);

    /// Tells every script that the application has left or regained the foreground.
    void Pause(bool paused);

    [[nodiscard]] static const Host& GetHost();
    [[nodiscard]] static const std::filesystem::path& DataFolder() { return GetHost().DataFolder; }
    [[nodiscard]] static const std::filesystem::path& PackageFolder() { return GetHost().PackageFolder; }

    /// A deployment setting; empty when there is none of that name.
    [[nodiscard]] static std::string Setting(std::string_view key);
    [[nodiscard]] static std::string Version() { return Setting("version"); }
    [[nodiscard]] static std::string BundleId() { return Setting("bundleId"); }

    static void OpenUrl(const std::string& url);

    /// Asks the host to end the run after this frame.
    static void Quit();

    /// Ends the run after this frame, because the game cannot go on. The host tells the player why; a host that has no
    /// way to is told to quit, and the reason is logged as an error.
    static void Fail(const std::string& reason);

private:
    struct Subsystems;

    Host _host;
    std::unique_ptr<Subsystems> _subsystems;
};
}
