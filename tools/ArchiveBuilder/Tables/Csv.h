#pragma once

#include "ArchiveBuilder/Build.h"

#include <string>
#include <string_view>
#include <vector>

namespace ArchiveBuilder
{
struct CsvRow
{
    std::vector<std::string> Cells;
    std::string Source;  ///< "file:line", for messages.

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const
    {
        throw ContentError("{}: {}", Source, fmt::format(format, std::forward<Args>(args)...));
    }
};

/// A comma-separated file. Blank lines and those that start with '#' are left out; every row is as wide as the header.
struct Csv
{
    CsvRow Header;
    std::vector<CsvRow> Rows;

    [[nodiscard]] static Csv Read(const SourceFile& file);
};

/// The pieces between separators, empty ones too. An empty text has none.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
}
