/*
 * Parses comma-separated text from front to back. The Take functions cut what they read off one
 * string_view, whose start is therefore the reading position. Csv::Read makes the first line that
 * is neither blank nor a comment the header and holds later rows to its width.
 */
#include "ArchiveBuilder/Tables/Csv.h"

#include <algorithm>
#include <ranges>

namespace ArchiveBuilder
{
namespace
{
/// Takes `prefix` off the front of `text`, if it is there.
bool Take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// Leaves the stop character in `text`. Without one it takes all that is left.
std::string_view TakeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeCell(std::string_view& text, const CsvRow& row)
{
    if (!Take(text, "\""))
        return std::string(TakeUntil(text, ",\n"));

    std::string cell;
    while (true)
    {
        // Two marks in a row stand for one and the cell goes on; a single mark ends it. So "a
        // ""b""" in quotes reads as a "b".
        cell += TakeUntil(text, "\"");
        if (!Take(text, "\""))
            row.Fail("A quotation mark is never closed");
        if (!Take(text, "\""))
            return cell;
        cell += '"';
    }
}

void TakeCells(std::string_view& text, CsvRow& row)
{
    do
        row.Cells.push_back(TakeCell(text, row));
    while (Take(text, ","));

    if (!text.empty() && text.front() != '\n')
        row.Fail("A quoted cell goes on after its closing mark");
}
}

Csv Csv::Read(const SourceFile& file)
{
    // Spreadsheets add carriage returns and a byte-order mark.
    std::string bytes = ReadFile(file.Path);
    // This also removes them inside quoted cells, so the code below meets '\n' alone.
    std::erase(bytes, '\r');
    std::string_view text = bytes;
    Take(text, "\xEF\xBB\xBF");

    Csv csv;
    for (int line = 1; !text.empty(); ++line, Take(text, "\n"))
    {
        if (text.front() == '#' || text.front() == '\n')
        {
            TakeUntil(text, "\n");
            continue;
        }

        CsvRow row{.Source = fmt::format("{}:{}", file.Label, line)};
        const auto start = text.begin();
        TakeCells(text, row);
        line += static_cast<int>(std::count(start, text.begin(), '\n'));

        if (csv.Header.Cells.empty())
            csv.Header = std::move(row);
        else if (row.Cells.size() == csv.Header.Cells.size())
            csv.Rows.push_back(std::move(row));
        else
            row.Fail("{} cells under a header of {}", row.Cells.size(), csv.Header.Cells.size());
    }
    if (csv.Header.Cells.empty())
        throw ContentError("{}:1: There is no header", file.Label);
    return csv;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}
}
