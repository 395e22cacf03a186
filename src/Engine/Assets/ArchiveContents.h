#pragma once

#include "Engine/Assets/Element.h"

#include <filesystem>
#include <map>

namespace Engine
{
/// An asset as an archive stores it.
struct AssetRecord
{
    std::string Kind;  ///< One of those in AssetKinds.h.
    Element Description;
    std::string Bytes;
};

/// What an archive file holds: a zip with an index, and an entry for each asset that has bytes. Plain data, for any
/// thread.
struct ArchiveContents
{
    std::string Name;
    std::vector<std::string> Dependencies;
    std::map<std::string, AssetRecord, std::less<>> Assets;

    /// Throws at any damage.
    [[nodiscard]] static ArchiveContents Unpack(std::string_view zip);
    [[nodiscard]] static ArchiveContents Read(const std::filesystem::path& file);

    /// The same contents always give the same bytes.
    [[nodiscard]] std::string Pack() const;
};
}
