#pragma once

#include "Velkor/ABManifestItem.pb.h"

#include <map>

namespace Velkor::ABSystem
{
/// The manifest, by archive name.
class ABIndex
{
public:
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
    [[nodiscard]] std::vector<std::string> FileNames() const;

private:
    ABManifest _manifest;
    std::map<std::string, int, std::less<>> _nameMap;
};
}
