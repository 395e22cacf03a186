/*
 * Opens archives by name from one folder, along with everything they depend on, and keeps each in
 * a map so that a second request gets the same one. A file is found by the part of its name ahead
 * of the hash.
 */
#include "Engine/Assets/Package.h"

#include <algorithm>

namespace Engine
{
namespace
{
/// What a file's name holds ahead of its hash.
std::string Prefix(std::string_view archive)
{
    // "UI/Main" becomes "UI~Main~~". The doubled mark ends the name, so a search for "UI" does not
    // match that file.
    std::string prefix = fmt::format("{}~~", archive);
    std::ranges::replace(prefix, '/', '~');
    return prefix;
}
}

Archive& Package::Open(std::string_view name)
{
    if (const auto found = _open.find(name); found != _open.end())
        return *found->second;

    // Entered in the map before its dependencies are opened, so that archives which depend on each
    // other end the recursion at the lookup above.
    Archive& archive = *_open.emplace(name, Archive::Open(Locate(_folder, name))).first->second;
    for (const std::string& dependency : archive.Dependencies())
        Open(dependency);
    return archive;
}

std::string Package::FileName(std::string_view archive, std::string_view hash)
{
    return fmt::format("{}{}.zip", Prefix(archive), hash);
}

std::filesystem::path Package::Locate(const std::filesystem::path& folder, std::string_view archive)
{
    const std::string prefix = Prefix(archive);
    std::error_code unreadable;
    // A folder that cannot be read yields no entries instead of an exception of its own, and so
    // ends in the error below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable))
        if (entry.path().filename().string().starts_with(prefix) && entry.path().extension() == ".zip")
            return entry.path();
    throw Error("There is no archive \"{}\" in {}", archive, folder.string());
}
}
