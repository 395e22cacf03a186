/*
 * Decrypts and parses the manifest, checks every entry, and answers lookups by archive name. The
 * map holds positions in the manifest's list, so the two must come from the same manifest. A
 * failed check throws from the constructor, so a half-checked index never exists.
 */
#include "Frameworks/Velkor/ABSystem/ABIndex.h"

#include "Frameworks/Velkor/ABSystem/ABEncryptResolve.h"
#include "Frameworks/Velkor/Utils/AESUtil.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::ABSystem
{
namespace
{
bool IsPlainFileName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The names are joined to folder paths later, so separators and any ".." are refused, even
    // inside a name such as "a..b". The sv suffix keeps the null character in the set; a plain
    // literal would end before it.
    return !name.empty() && name != "." && name.find_first_of("/\\\0"sv) == name.npos && name.find("..") == name.npos;
}
}

ABIndex::ABIndex(std::string_view encrypted)
{
    if (!_manifest.ParseFromString(AESUtil::Decrypt(encrypted, ABEncryptResolve::GetKey(), ABEncryptResolve::GetIV())))
        throw Error("It cannot be parsed");

    for (int i = 0; i < _manifest.list_size(); ++i)
    {
        const ABManifestItem& item = _manifest.list(i);
        if (!IsPlainFileName(item.filename()))
            throw Error("[{}] has the file name \"{}\"", item.name(), item.filename());
        // emplace leaves an existing entry alone and returns false, which is how a repeated name
        // shows.
        if (!_nameMap.emplace(item.name(), i).second)
            throw Error("[{}] is listed twice", item.name());
    }
}

const ABManifestItem& ABIndex::GetManifestItem(std::string_view name) const
{
    // The map compares with std::less<>, so a string_view is looked up without making a string.
    const auto found = _nameMap.find(name);
    if (found == _nameMap.end())
        throw Error("[{}] asset bundle not found!", name);
    return _manifest.list(found->second);
}

std::vector<std::string> ABIndex::GroupOf(std::string_view name) const
{
    std::vector<std::string> names;
    // Goes one level deep: what a dependency itself depends on must also be listed by the archive.
    // Looking each one up makes an unknown dependency throw here.
    for (const std::string& dependency : GetManifestItem(name).dependencies())
        names.push_back(GetManifestItem(dependency).name());
    // Comes last, so that the loads of the dependencies are started before its own, and the result
    // is never empty.
    names.emplace_back(name);
    return names;
}

std::vector<ABIndex::File> ABIndex::Files() const
{
    std::vector<File> files;
    for (const ABManifestItem& item : _manifest.list())
        files.push_back({item.filename(), item.size()});
    return files;
}
}
