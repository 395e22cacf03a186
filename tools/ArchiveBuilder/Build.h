#pragma once

#include "ArchiveBuilder/Cache.h"
#include "ArchiveBuilder/Common.h"
#include "ArchiveBuilder/Markup/Palette.h"
#include "Engine/Core/Host.h"

#include <mutex>
#include <set>

namespace ArchiveBuilder
{
struct Options
{
    std::filesystem::path ContentFolder;
    std::filesystem::path
        BaseFolder;  ///< Other content whose palette, kit, art and built-in templates this one shares.
    std::filesystem::path PackageFolder;
    std::filesystem::path CacheFolder;
    Engine::Settings Settings;
};

struct SourceFile
{
    std::filesystem::path Path;
    std::string Label;  ///< For messages: "content/art/UIIcons/items.svg".
    std::string Name;   ///< Below the folder that was searched, without the extension: "UIIcons/items".
    bool IsFromBase = false;

    [[nodiscard]] Element ReadXml() const;
};

/// One run of the builder. Its steps read files from it and add assets and mistakes to it, from any thread.
class Build
{
public:
    explicit Build(Options options);

    /// The content's files below `folder`, in order of name.
    [[nodiscard]] std::vector<SourceFile> Files(std::string_view folder, std::string_view extension) const;

    /// The same with those of the base content, where the content has none of the same name.
    [[nodiscard]] std::vector<SourceFile> FilesWithBase(std::string_view folder, std::string_view extension) const;

    /// Works on the files in parallel. Whatever `work` throws is noted as a mistake in that file.
    void ForEach(const std::vector<SourceFile>& files, const std::function<void(const SourceFile&)>& work);

    /// Runs `work`, and notes what it throws as a mistake: at `source`, unless it is a `ContentError`.
    void Attempt(const std::string& source, const std::function<void()>& work);

    /// Throws when the archive has an asset of that name already.
    void Add(const std::string& archive, const std::string& name, AssetRecord record);

    const Options Given;
    const Cache Results;
    Palette Colours;
    std::map<std::string, ArchiveContents, std::less<>> Archives;
    std::set<std::string> Mistakes;

private:
    std::mutex _mutex;
};
}
