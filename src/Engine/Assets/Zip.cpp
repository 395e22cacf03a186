/*
 * Reads and writes zip files wholly in memory, through libzip. Both directions wrap bytes in a
 * source and open a handle on it. Sources are counted: a handle or an entry that accepts one takes
 * over a reference, so the code adds another for its own smart pointer to release. Failures throw,
 * and the smart pointers then clean up.
 */
#include "Engine/Assets/Zip.h"

#include "Engine/Core/Error.h"

#include <zip.h>

#include <memory>

namespace Engine
{
namespace
{
// Shared by all the entries of one file: after 200 MiB, an entry of 57 MiB is refused.
constexpr size_t MAX_UNZIPPED_SIZE = 256 << 20;
constexpr size_t MAX_COMPRESSED_ENTRY = 128 << 10;
// A DOS date keeps the day in its low five bits and the month in the next four, so 0x21 is month
// 1, day 1, and year 0 counts from 1980.
constexpr zip_uint16_t FIRST_OF_JANUARY_1980 = 0x21;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Handle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source neither copies nor frees the bytes, so they must outlive every use of it.
Source InMemory(std::string_view bytes)
{
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source)
        throw std::bad_alloc();
    return source;
}

Handle OpenZip(const Source& source, int flags)
{
    Handle zip(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!zip)
        throw Error("It is not a zip file");
    zip_source_keep(source.get());  // The handle has taken over our reference.
    return zip;
}
}

std::map<std::string, std::string> Unzip(std::string_view bytes)
{
    const Handle zip = OpenZip(InMemory(bytes), ZIP_RDONLY);
    std::map<std::string, std::string> entries;
    size_t allowance = MAX_UNZIPPED_SIZE;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i)
    {
        zip_stat_t entry;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), i, 0), zip_fclose);
        // The announced size is checked before that much memory is taken for it.
        if (!file || zip_stat_index(zip.get(), i, 0, &entry) != 0 || entry.size > allowance)
            throw Error("Entry {} cannot be opened", i);
        allowance -= entry.size;

        // The checksum is compared only by a read that meets the end.
        std::string content(entry.size, '\0');
        // Reading one byte more must give 0. A 1 would mean that the entry is longer than
        // announced, and -1 that the read failed.
        char beyond = 0;
        if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
            zip_fread(file.get(), &beyond, 1) != 0)
            throw Error("The entry \"{}\" cannot be read", entry.name);
        entries[entry.name] = std::move(content);
    }
    return entries;
}

std::string Zip(const std::map<std::string, std::string_view>& entries)
{
    // Our own reference keeps the written bytes within reach after the handle has closed.
    const Source output = InMemory({});
    Handle zip = OpenZip(output, ZIP_TRUNCATE);
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw Error("Cannot write a zip file: {}", zip ? zip_strerror(zip.get()) : "out of memory");
    };

    for (const auto& [name, content] : entries)
    {
        const Source source = InMemory(content);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        require(index >= 0);
        // Only a successful add takes over the reference, so this must come after the check.
        zip_source_keep(source.get());

        // An entry of exactly 131,072 bytes is still compressed; one byte more and it is stored.
        const int method = content.size() > MAX_COMPRESSED_ENTRY ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        require(zip_set_file_compression(zip.get(), index, method, 1) == 0);
        require(zip_file_set_dostime(zip.get(), index, 0, FIRST_OF_JANUARY_1980, 0) == 0);
    }
    // The entries are read and compressed only now, so their bytes must have stayed alive since
    // they were added. Success frees the handle, which is then released so that it is not
    // discarded a second time; after a failure the smart pointer still discards it.
    require(zip_close(zip.get()) == 0);
    std::ignore = zip.release();

    zip_stat_t written;
    require(zip_source_stat(output.get(), &written) == 0 && zip_source_open(output.get()) == 0);
    std::string bytes(written.size, '\0');
    require(zip_source_read(output.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}
}
