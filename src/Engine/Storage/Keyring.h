#pragma once

#include <optional>
#include <string>

/// One secret text for each profile, in the desktop's keyring. No call asks the user to unlock it, and each gives up
/// after half a second.
namespace Engine::Keyring
{
/// Empty when nothing is stored yet; none when the keyring is absent, locked or too slow, or no thread can ask it.
[[nodiscard]] std::optional<std::string> Read(const std::string& profile);

[[nodiscard]] bool Write(const std::string& profile, const std::string& label, const std::string& secret);
}
