#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Velkor
{
class PathExtensions
{
public:
    /// The parts as they are, joined by the directory separator.
    [[nodiscard]] static std::string Combine(std::initializer_list<std::string_view> parts);

    /// Whether the folder of `child` is `ancestor` or lies within it.
    [[nodiscard]] static bool IsAncestor(const std::filesystem::path& ancestor, const std::filesystem::path& child);

    /// `path` as seen from the folder `relativeTo`; unchanged when their schemes or hosts differ.
    [[nodiscard]] static std::string GetRelativePath(std::string_view relativeTo, std::string_view path);
};
}
