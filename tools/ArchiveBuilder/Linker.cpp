/*
 * Builds the collected assets to test their references and to learn which archives need which
 * others. LinkArchives calls Make for each asset but the sounds; whatever an asset names comes
 * back through Find, which calls Make in turn and notes the archive that asked. Those notes become
 * the archives' dependencies. The linker's maps have no lock, so assets are built one after
 * another.
 */
#include "ArchiveBuilder/Steps.h"
#include "Engine/Assets/Resources.h"

namespace ArchiveBuilder
{
namespace
{
/// Builds assets straight from their records, and notes which archive reaches into which.
class Linker final : public AssetResolver
{
public:
    explicit Linker(const Build& build) : _build(build) {}

    AssetPtr<Asset> Make(const ArchiveContents& archive, std::string_view name, const AssetRecord& record)
    {
        // The entry is made before the asset, and holds null until that is done. Meeting a null
        // entry therefore means that the asset led back to itself, as when A names B and B names
        // A.
        const auto [made, isNew] = _made.try_emplace(&record);
        if (!isNew && !made->second)
            throw Error("\"{}/{}\" refers to itself", archive.Name, name);
        if (!isNew)
            return made->second;

        // Find reads _user to know who is asking. A nested Make changes it, so it is put back for
        // whatever the outer asset names next.
        const ArchiveContents* outer = std::exchange(_user, &archive);
        try
        {
            made->second = BuildAsset(name, record, *this);
        }
        catch (...)
        {
            // A null left behind would make the next user of this asset report a false circle
            // instead of the real error.
            _made.erase(made);
            throw;
        }
        _user = outer;
        return made->second;
    }

    /// Every archive that `archive` leads to, by however many steps.
    std::vector<std::string> DependenciesOf(const std::string& archive)
    {
        std::set<std::string> reached{archive};
        for (std::vector<std::string> open{archive}; !open.empty();)
        {
            const std::set<std::string>& used = _uses[open.back()];
            open.pop_back();
            // Only names not reached before are followed, so archives that use each other cause no
            // endless loop. If A uses B, and B uses A and C, then A gets B and C.
            std::ranges::copy_if(used, std::back_inserter(open),
                                 [&](const std::string& name) { return reached.insert(name).second; });
        }
        reached.erase(archive);
        return {reached.begin(), reached.end()};
    }

private:
    AssetPtr<Asset> Find(std::string_view path) override
    {
        const AssetPath place(path);
        const auto archive = _build.Archives.find(place.ArchiveName);
        if (archive == _build.Archives.end())
            return nullptr;
        const auto record = archive->second.Assets.find(place.AssetName);
        if (record == archive->second.Assets.end())
            return nullptr;

        // Uses of the built-in archive are not noted as dependencies, since it opens before the
        // others anyway.
        if (place.ArchiveName != Resources::ARCHIVE)
        {
            if (_user->Name == Resources::ARCHIVE)
                throw Error("The built-in archive opens before all others, so it cannot use \"{}\"", path);
            // This may be the archive's own name, which DependenciesOf leaves out.
            _uses[_user->Name].insert(archive->first);
        }
        return Make(archive->second, record->first, record->second);
    }

    const Build& _build;
    const ArchiveContents* _user = nullptr;               ///< Holds the asset that is being built.
    std::map<const AssetRecord*, AssetPtr<Asset>> _made;  ///< Null while an asset is being built.
    std::map<std::string, std::set<std::string>> _uses;
};
}

void LinkArchives(Build& build)
{
    Linker linker(build);
    for (const auto& archive : build.Archives)
        for (const auto& asset : archive.second.Assets)
            if (asset.second.Kind != AssetKind::SOUND)  // Slow to decode, and they name nothing.
                build.Attempt(archive.first, [&] { linker.Make(archive.second, asset.first, asset.second); });

    // Has to wait for all assets, because an archive's dependencies include those that its
    // dependencies noted.
    for (auto& [name, archive] : build.Archives)
        archive.Dependencies = linker.DependenciesOf(name);
}
}
