#include "Engine/Assets/Archive.h"

#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/Resources.h"

namespace Engine
{
namespace
{
// One list for each thread, so that a server in the same process never sees the game's archives.
thread_local std::vector<std::weak_ptr<Archive>> openArchives;
}

Archive::Archive(ArchiveContents contents) : _contents(std::make_unique<ArchiveContents>(std::move(contents))) {}

Archive::~Archive() = default;

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file)
{
    return Open(ArchiveContents::Read(file));
}

std::shared_ptr<Archive> Archive::Open(ArchiveContents contents)
{
    std::shared_ptr<Archive> archive(new Archive(std::move(contents)));
    std::erase_if(openArchives, [](const auto& open) { return open.expired(); });
    openArchives.push_back(archive);

    // Made now, a picture is decoded in the background while the game goes on to the assets that show it.
    for (const auto& [name, record] : archive->_contents->Assets)
        if (record.Kind == AssetKind::TEXTURE)
            try
            {
                std::ignore = archive->Build(name);
            }
            catch (const Error&)
            {
                // The damage is reported to whoever asks for the picture.
            }
    return archive;
}

void Archive::ReleaseUnused()
{
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };

    // Releasing a template may leave its sprites unused, and those their atlas.
    for (size_t released = 1; released > 0;)
    {
        released = 0;
        for (const auto& open : openArchives)
            if (const auto archive = open.lock())
                released += std::erase_if(archive->_built, isUnused);
    }
}

AssetPtr<Asset> Archive::FindAnywhere(std::string_view path)
{
    const AssetPath place(path);
    if (place.ArchiveName == Resources::ARCHIVE)
        return Resources::Load(place.AssetName);

    for (const auto& open : openArchives)
        if (const auto archive = open.lock(); archive && archive->Name() == place.ArchiveName)
            return archive->Build(place.AssetName);
    return nullptr;
}

const std::string& Archive::Name() const
{
    return _contents->Name;
}

const std::vector<std::string>& Archive::Dependencies() const
{
    return _contents->Dependencies;
}

std::vector<AssetPtr<Asset>> Archive::LoadAll()
{
    std::vector<AssetPtr<Asset>> assets;
    for (const auto& [name, record] : _contents->Assets)
        assets.push_back(Build(name));
    return assets;
}

AssetPtr<Asset> Archive::Find(std::string_view path)
{
    const AssetPath place(path);
    return place.ArchiveName == Name() ? Build(place.AssetName) : FindAnywhere(path);
}

AssetPtr<Asset> Archive::Build(std::string_view name)
{
    const auto record = _contents->Assets.find(name);
    if (record == _contents->Assets.end())
        return nullptr;

    const auto [built, isNew] = _built.try_emplace(record->first);
    if (!isNew && !built->second)
        throw Error("\"{}/{}\" refers to itself", Name(), name);
    if (!isNew)
        return built->second;

    try
    {
        return built->second = BuildAsset(name, record->second, *this);
    }
    catch (...)
    {
        _built.erase(built);
        throw;
    }
}
}
