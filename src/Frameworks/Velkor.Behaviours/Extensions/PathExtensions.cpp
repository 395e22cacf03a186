#include "Frameworks/Velkor.Behaviours/Extensions/PathExtensions.h"

#include <fmt/format.h>

namespace Velkor
{
namespace fs = std::filesystem;

namespace
{
/// "https://host/a/b" gives "https://host" and "/a/b". A plain path is a file's.
std::pair<std::string_view, fs::path> SplitOrigin(std::string_view uri)
{
    const size_t scheme = uri.find("://");
    if (scheme == uri.npos)
        return {"file://", uri};
    const size_t slash = uri.find('/', scheme + 3);
    return {uri.substr(0, slash), slash == uri.npos ? "/" : uri.substr(slash)};
}

fs::path Relative(const fs::path& path, const fs::path& folder)
{
    return fs::absolute(path).lexically_normal().lexically_relative(fs::absolute(folder).lexically_normal());
}
}

std::string PathExtensions::Combine(std::initializer_list<std::string_view> parts)
{
    return fmt::to_string(fmt::join(parts, std::string(1, fs::path::preferred_separator)));
}

bool PathExtensions::IsAncestor(const fs::path& ancestor, const fs::path& child)
{
    const fs::path way = Relative(fs::absolute(child).lexically_normal().parent_path(), ancestor);
    return !way.empty() && *way.begin() != "..";
}

std::string PathExtensions::GetRelativePath(std::string_view relativeTo, std::string_view path)
{
    const auto [folderOrigin, folder] = SplitOrigin(relativeTo);
    const auto [origin, target] = SplitOrigin(path);
    return origin == folderOrigin ? Relative(target, folder).generic_string() : std::string(path);
}
}
