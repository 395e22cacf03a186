/*
 * Writes each archive as a zip, then an encrypted manifest that lists them, and last removes the
 * zips and manifests that this build did not name. File names are made from the archive's name and
 * the hash of its bytes, so changed contents go to a new file. Because the removal comes at the
 * end, an exception on the way leaves the earlier files in place.
 */
#include "ArchiveBuilder/Parallel.h"
#include "ArchiveBuilder/Steps.h"
#include "Engine/Assets/Package.h"
#include "Engine/Assets/Resources.h"
#include "Frameworks/Velkor/Utils/AESUtil.h"
#include "Velkor/ABManifestItem.pb.h"

namespace ArchiveBuilder
{
namespace
{
namespace fs = std::filesystem;
using Velkor::ABSystem::ABManifest;
using Velkor::ABSystem::ABManifestItem;

const std::string& Setting(const Build& build, std::string_view key)
{
    const auto found = build.Given.Settings.find(key);
    if (found == build.Given.Settings.end())
        throw Error("The settings lack \"{}\"", key);
    return found->second;
}

// Leaves a file with the same bytes untouched, along with its time of change. A new one is made
// readable for group and others.
void WriteIfChanged(const fs::path& file, std::string_view bytes)
{
    if (exists(file) && ReadFile(file) == bytes)
        return;
    WriteFileAtomically(file, bytes);
    permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

ABManifestItem WriteArchive(const ArchiveContents& archive, const fs::path& folder)
{
    const std::string zip = archive.Pack();
    ABManifestItem item;
    item.set_name(archive.Name);
    item.set_hash(Hash(zip));
    item.set_filename(Package::FileName(archive.Name, item.hash()));
    item.set_size(std::ssize(zip));
    item.set_iscustomname(!fs::path(archive.Name).has_extension());
    for (const auto& [asset, record] : archive.Assets)
        item.add_assetnames(asset);
    for (const std::string& dependency : archive.Dependencies)
        item.add_dependencies(dependency);

    WriteIfChanged(folder / item.filename(), zip);
    return item;
}
}

void WritePackage(const Build& build)
{
    const fs::path& folder = build.Given.PackageFolder;
    create_directories(folder);

    std::vector<const ArchiveContents*> archives;
    for (const auto& [name, archive] : build.Archives)
        archives.push_back(&archive);
    // Each worker fills the slot of its own index, so no lock is needed, and the manifest keeps
    // the order of `Archives` whichever worker ends first.
    std::vector<ABManifestItem> items(archives.size());
    ParallelFor(items.size(), [&](size_t i) { items[i] = WriteArchive(*archives[i], folder); });

    std::string manifestName = Setting(build, "version");
    // Version "1.2.0" gives "manifest-1-2-0.byte".
    std::ranges::replace(manifestName, '.', '-');
    manifestName = fmt::format("manifest-{}.byte", manifestName);

    ABManifest manifest;
    std::set<fs::path> current{manifestName};
    for (const ABManifestItem& item : items)
    {
        // Comes before the test below, so the archive that is left out of the manifest still
        // escapes the removal.
        current.insert(item.filename());
        if (item.name() != Resources::ARCHIVE)  // It is read where it lies.
            *manifest.add_list() = item;
    }
    WriteIfChanged(folder / manifestName,
                   Velkor::Utils::AESUtil::Encrypt(manifest.SerializeAsString(), Setting(build, "manifestKey"),
                                                   Setting(build, "manifestIv")));

    // The listing is copied first, since files are removed during the loop. Files with other
    // extensions stay.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {}))
        if ((file.extension() == ".zip" || file.extension() == ".byte") && !current.contains(file.filename()))
            fs::remove(file);
}
}
