#pragma once

#include "Engine/Assets/Archive.h"

namespace Engine
{
/// Reads a package folder at once and without its manifest, for servers, tools and tests. What it opens stays open for
/// as long as it lives.
class Package
{
public:
    explicit Package(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Opens the archive and its dependencies. Throws when one is missing or damaged.
    Archive& Open(std::string_view name);

    /// The flat name of an archive's file.
    [[nodiscard]] static std::string FileName(std::string_view archive, std::string_view hash);

    /// The file of that archive in `folder`, whatever its hash. Throws when there is none.
    [[nodiscard]] static std::filesystem::path Locate(const std::filesystem::path& folder, std::string_view archive);

private:
    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<Archive>, std::less<>> _open;
};
}
