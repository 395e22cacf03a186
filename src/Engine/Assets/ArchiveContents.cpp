/*
 * Turns an archive's contents into a zip file and back. The entry "index" holds the format, the
 * archive's name, its dependencies, and each asset's name, kind, description and byte count; the
 * bytes themselves lie in entries of their own. Nothing in the index labels a field, so `Unpack`
 * must read in exactly the order in which `Pack` writes, and a change to one needs the same change
 * to the other.
 */
#include "Engine/Assets/ArchiveContents.h"

#include "Engine/Assets/Zip.h"
#include "Engine/Core/Files.h"

namespace Engine
{
namespace
{
constexpr const char* INDEX_ENTRY = "index";
constexpr const char* ASSET_FOLDER = "assets/";
constexpr std::string_view FORMAT = "archive 1";
// Bounds the recursion of `Tree`, which a damaged index could otherwise drive until the stack runs
// out. The root has depth 0, so 101 levels pass.
constexpr int MAX_DEPTH = 100;

/// The index is a run of texts, each ended by a zero byte. A list is its length in decimal, then its items.
class IndexWriter
{
public:
    // The text must hold no zero byte of its own, or the reader would end it there and take the
    // rest for the next field.
    void Write(std::string_view text) { Bytes.append(text).push_back('\0'); }
    void Write(size_t count) { Write(std::to_string(count)); }

    void Write(const Element& element)
    {
        Write(element.Tag);
        Write(element.Source);
        Write(element.Attributes.size());
        for (const auto& [name, value] : element.Attributes)
        {
            Write(name);
            Write(value);
        }
        Write(element.Children.size());
        for (const Element& child : element.Children)
            Write(child);
    }

    std::string Bytes;
};

class IndexReader
{
public:
    explicit IndexReader(std::string_view bytes) : _rest(bytes) {}

    std::string Text()
    {
        const size_t end = _rest.find('\0');
        if (end == _rest.npos)
            throw Error("The index is cut short");
        std::string text(_rest.substr(0, end));
        _rest.remove_prefix(end + 1);
        return text;
    }

    /// Nothing is reserved on its word: a false count runs into the end of the index.
    size_t Count() { return std::strtoul(Text().c_str(), nullptr, 10); }

    Element Tree(int depth = 0)
    {
        if (depth > MAX_DEPTH)
            throw Error("The index is nested too deeply");
        // Braces evaluate their items from left to right, so the tag is read before the source,
        // and below a name before its value. Arguments in parentheses would give no such promise.
        Element element{.Tag = Text(), .Source = Text()};
        for (size_t left = Count(); left > 0; --left)
            element.Attributes.push_back({Text(), Text()});
        for (size_t left = Count(); left > 0; --left)
            element.Children.push_back(Tree(depth + 1));
        return element;
    }

private:
    std::string_view _rest;
};
}

ArchiveContents ArchiveContents::Unpack(std::string_view zip)
{
    auto entries = Unzip(zip);
    // A zip without an index gives an empty text here, and the first read then throws. The reader
    // only views the entry, so `entries` must outlive it.
    IndexReader index(entries[INDEX_ENTRY]);
    if (index.Text() != FORMAT)
        throw Error("The archive is in an unknown format");

    ArchiveContents contents{index.Text()};
    for (size_t left = index.Count(); left > 0; --left)
        contents.Dependencies.push_back(index.Text());
    for (size_t left = index.Count(); left > 0; --left)
    {
        const std::string name = index.Text();
        // An asset without bytes has no entry. The lookup then makes an empty one, whose size
        // agrees with the count of 0 that follows in the index.
        AssetRecord record{index.Text(), index.Tree(), std::move(entries[ASSET_FOLDER + name])};
        if (record.Bytes.size() != index.Count())
            throw Error("The bytes of \"{}\" are missing", name);
        contents.Assets[name] = std::move(record);
    }
    return contents;
}

ArchiveContents ArchiveContents::Read(const std::filesystem::path& file)
{
    // Stands outside the `try`, so that a failure to read the file is not reported as damage.
    const std::string zip = ReadFile(file);
    try
    {
        return Unpack(zip);
    }
    catch (const Error& error)
    {
        throw Error("The archive {} is damaged. {}", file.string(), error.what());
    }
}

std::string ArchiveContents::Pack() const
{
    // The values are views of the records and of `index`, which must stay unchanged until `Zip`
    // returns.
    std::map<std::string, std::string_view> entries;
    IndexWriter index;
    index.Write(FORMAT);
    index.Write(Name);
    index.Write(Dependencies.size());
    for (const std::string& dependency : Dependencies)
        index.Write(dependency);
    index.Write(Assets.size());
    for (const auto& [name, record] : Assets)
    {
        index.Write(name);
        index.Write(record.Kind);
        index.Write(record.Description);
        index.Write(record.Bytes.size());
        if (!record.Bytes.empty())
            entries[ASSET_FOLDER + name] = record.Bytes;
    }
    entries[INDEX_ENTRY] = index.Bytes;
    return Zip(entries);
}
}
