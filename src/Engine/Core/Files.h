#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
/// The whole file. Throws when it cannot be read.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& file);

/// Hands the file, when there is one, to `read`. If that throws, the file is renamed to "<file>.damaged", and the
/// outcome is reported.
void ReadOrSetAside(const std::filesystem::path& file, const std::function<void(const std::string&)>& read);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Only the user can read it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The folder of the running program.
[[nodiscard]] std::filesystem::path ProgramFolder();
}
