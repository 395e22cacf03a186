#pragma once

#include <filesystem>
#include <string>

namespace Desktop
{
/// The certificates of a file given to be trusted, in PEM form. Throws when it cannot be read, holds none, or is larger
/// than any such file: a file that gives nothing to trust must never leave the system's authorities trusted instead.
[[nodiscard]] std::string ReadCaFile(const std::filesystem::path& file);
}
