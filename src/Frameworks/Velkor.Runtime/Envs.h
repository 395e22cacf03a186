#pragma once

#include <optional>
#include <string>

namespace Velkor
{
/// Facts of the environment that the game runs in.
class Envs
{
public:
    /// The application's version as a number: 1.2.3 is 10203. Throws when a part of it is not a number.
    [[nodiscard]] static int BundleVersion();
    static void SetBundleVersion(int version) { _bundleVersion = version; }

    static inline int BundleMinorVersion = 0;

    [[nodiscard]] static std::string BundleIdentifier();
    [[nodiscard]] static bool IsProduction() { return true; }
    [[nodiscard]] static bool IsEditor() { return false; }

    /// Whether the player wants notifications. Setting it does not save the settings.
    [[nodiscard]] static bool Notification();
    static void SetNotification(bool on);

    [[nodiscard]] static std::string Lan();
    [[nodiscard]] static std::string DeviceLan();

private:
    static inline std::optional<int> _bundleVersion;
};
}
