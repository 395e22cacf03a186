#pragma once

#include "Engine/Core/Error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
/// Thrown for a file that holds more than its reader takes, which is not read whole.
class FileTooLarge final : public Error
{
public:
    using Error::Error;
};

/// The whole file. Throws when it cannot be read, or `FileTooLarge` when it holds more than `mostBytes`.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& file, size_t mostBytes = SIZE_MAX);

/// Hands the file, when there is one, to `read`. Content that `read` refuses by throwing is damage: the file is renamed
/// to "<file>.damaged", or "<file>.damaged.2" and so on when that is taken, and the outcome is reported. A file that
/// cannot be read at all, a link that leads nowhere among them, is no damage, since it may be whole: it stays as it is,
/// and this throws, naming it. So does one of more than `mostBytes`, with `FileTooLarge`.
void ReadOrSetAside(const std::filesystem::path& file, const std::function<void(const std::string&)>& read,
                    size_t mostBytes = SIZE_MAX);

/// Sets the file aside as `ReadOrSetAside` sets a damaged one, and reports `why`: for a reader that takes for damage
/// what `ReadOrSetAside` leaves as it is, such as a file of more than it reads.
void SetAside(const std::filesystem::path& file, std::string_view why);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Only the user can read it. Neither
/// the file nor its temporary "<file>.tmp" is ever written through a symbolic link: a link in their place is replaced.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The folder of the running program.
[[nodiscard]] std::filesystem::path ProgramFolder();
}
