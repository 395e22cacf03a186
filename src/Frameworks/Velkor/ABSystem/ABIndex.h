#pragma once

#include "Velkor/ABManifestItem.pb.h"

#include <map>

namespace Velkor::ABSystem
{
/// The manifest, by archive name.
class ABIndex
{
public:
    /// An archive's file, with its size in bytes; 0 when the manifest gives none.
    struct File
    {
        std::string Name;
        int64_t Size = 0;
    };

    ABIndex() = default;

    /// Throws for a file that cannot be decrypted or parsed, for a repeated name, and for a file name that could lead
    /// out of the archive folder.
    explicit ABIndex(std::string_view encrypted);

    [[nodiscard]] bool Contains(std::string_view name) const { return _nameMap.contains(name); }

    /// Throws for an unknown name.
    [[nodiscard]] const ABManifestItem& GetManifestItem(std::string_view name) const;

    /// The archive's listed dependencies, then the archive. Throws when any of them is unknown.
    [[nodiscard]] std::vector<std::string> GroupOf(std::string_view name) const;

    /// In the manifest's order.
    [[nodiscard]] std::vector<File> Files() const;

private:
    ABManifest _manifest;
    std::map<std::string, int, std::less<>> _nameMap;
};
}
