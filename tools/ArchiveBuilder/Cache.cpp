#include "ArchiveBuilder/Cache.h"

#include "ArchiveBuilder/Common.h"

#include <openssl/sha.h>

#include <unistd.h>

namespace ArchiveBuilder
{
std::string Hash(std::string_view bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, digest + 16, ""));
}

Cache::Cache(std::filesystem::path folder) : _folder(std::move(folder))
{
    create_directories(_folder);
}

std::string Cache::Get(std::string_view step, std::string_view input, const std::function<std::string()>& make) const
{
    const std::filesystem::path file = _folder / fmt::format("{}-{}", step, Hash(input));
    if (exists(file))
        return ReadFile(file);

    // Another thread or build may be making the same entry, so each writes under a name of its own.
    std::string result = make();
    const std::filesystem::path draft = fmt::format("{}.{}", file.string(), gettid());
    WriteFileAtomically(draft, result);
    rename(draft, file);
    return result;
}
}
