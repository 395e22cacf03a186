#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{
/// The whole file. Throws when it cannot be read.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Only the user can read it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The folder of the running program.
[[nodiscard]] std::filesystem::path ProgramFolder();
}
