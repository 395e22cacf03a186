/*
 * Finds the source files of a build and gathers the assets and mistakes that come of them. ForEach
 * spreads files over parallel workers, and Attempt turns a failure into an entry in Mistakes, so
 * one bad file does not stop the rest. Add puts finished assets into their archives and throws on
 * a clash, which becomes a mistake only if an Attempt surrounds the call. Both write under the
 * same mutex.
 */
#include "ArchiveBuilder/Build.h"

#include "ArchiveBuilder/Markup/XmlFile.h"
#include "ArchiveBuilder/Parallel.h"

namespace ArchiveBuilder
{
namespace
{
namespace fs = std::filesystem;

std::vector<SourceFile> Search(const fs::path& root, std::string_view folder, std::string_view extension)
{
    std::vector<SourceFile> files;
    // An empty root means that no such content was given; without this test the folder would be
    // looked up in the working directory.
    if (root.empty() || !is_directory(root / folder))
        return files;

    // Makes the path absolute, so that its parent exists in the text and labels begin with the
    // content folder's own name, even for a root such as ".".
    const fs::path top = canonical(root);
    for (const auto& entry : fs::recursive_directory_iterator(top / folder))
        if (const fs::path& path = entry.path(); entry.is_regular_file() && path.extension() == extension)
            files.push_back({path, path.lexically_relative(top.parent_path()),
                             path.lexically_relative(top / folder).replace_extension()});
    // Directories are listed in no fixed order.
    std::ranges::sort(files, {}, &SourceFile::Name);
    return files;
}

/// Names stand in lists of words, in file names and in addresses.
bool IsPlainName(std::string_view name, std::string_view punctuation)
{
    return !name.empty() && std::ranges::all_of(name, [&](unsigned char letter) {
        return std::isalnum(letter) || punctuation.find(static_cast<char>(letter)) != punctuation.npos;
    });
}
}

Element SourceFile::ReadXml() const
{
    return XmlFile(ReadFile(Path), Label).ToElement();
}

Build::Build(Options options) : Given(std::move(options)), Results(Given.CacheFolder) {}

std::vector<SourceFile> Build::Files(std::string_view folder, std::string_view extension) const
{
    return Search(Given.ContentFolder, folder, extension);
}

std::vector<SourceFile> Build::FilesWithBase(std::string_view folder, std::string_view extension) const
{
    std::vector<SourceFile> files = Files(folder, extension);
    for (SourceFile& file : Search(Given.BaseFolder, folder, extension))
    {
        file.IsFromBase = true;
        // Names lack the extension and the root, so equal names mean the same place in both
        // contents. Base files follow the others, so the whole list is not in order of name.
        if (std::ranges::find(files, file.Name, &SourceFile::Name) == files.end())
            files.push_back(file);
    }
    return files;
}

void Build::ForEach(const std::vector<SourceFile>& files, const std::function<void(const SourceFile&)>& work)
{
    ParallelFor(files.size(), [&](size_t i) { Attempt(files[i].Label + ":1", [&] { work(files[i]); }); });
}

void Build::Attempt(const std::string& source, const std::function<void()>& work)
{
    try
    {
        Element{.Source = source}.Blame(work);
    }
    catch (const ContentError& error)
    {
        const std::scoped_lock lock(_mutex);
        Mistakes.insert(error.what());
    }
}

void Build::Add(const std::string& archive, const std::string& name, AssetRecord record)
{
    // Copied now, because the message below needs it after `record` has been offered to the map.
    const std::string source = record.Description.Source;
    if (!IsPlainName(archive, "_-./") || !IsPlainName(name, "_-.#"))
        throw ContentError("{}: \"{}\" in the archive \"{}\" is not a usable name", source, name, archive);

    const std::scoped_lock lock(_mutex);
    ArchiveContents& contents = Archives[archive];
    contents.Name = archive;
    // Unwinding releases the lock before a surrounding Attempt takes it to note the mistake.
    if (const auto [other, isNew] = contents.Assets.try_emplace(name, std::move(record)); !isNew)
        throw ContentError("{}: \"{}/{}\" is also defined at {}", source, archive, name,
                           other->second.Description.Source);
}
}
