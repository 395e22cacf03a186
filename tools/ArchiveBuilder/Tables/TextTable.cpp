/*
 * Keeps the game's English and Chinese texts by key and writes them out as one protobuf table. Add
 * reads a file and refuses texts that could not be shown properly. It also works out how many
 * arguments each text needs, which Require later compares with what a caller gives.
 */
#include "ArchiveBuilder/Tables/TextTable.h"

#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/Utf8.h"

#include "Gametext/Common_text.pb.h"

#include <regex>
#include <set>

namespace ArchiveBuilder
{
namespace
{
/// The argument numbers that a text's placeholders name.
std::set<int> ArgumentsOf(const std::string& text, const CsvRow& row)
{
    // The alternatives are tried in order, so doubled braces are used up before a placeholder is
    // looked for: "{{0}}" names no argument, while "{0} {1,-5:D2}" names 0 and 1. Group 4 catches
    // any brace left over.
    static const std::regex braces(R"(\{\{|\}\}|\{(\d\d?)(, *-?\d+)?(:[DdFf]\d*)?\}|([{}]))");

    std::set<int> arguments;
    for (std::sregex_iterator match(text.begin(), text.end(), braces), end; match != end; ++match)
    {
        if ((*match)[4].matched)
            row.Fail("\"{}\" has a brace that is neither doubled nor part of a placeholder", text);
        if ((*match)[1].matched)
            arguments.insert(std::stoi((*match)[1]));
    }
    return arguments;
}

std::string ReadText(const CsvRow& row, const std::string& cell, std::string_view language, const Font& font)
{
    if (cell.find_first_not_of(' ') == std::string::npos)
        row.Fail("{} has no {} text", row.Cells[0], language);

    static const std::regex lineBreak(R"(\\n)");
    static const std::regex wordEnd(R"(\\\|)");
    static const std::string wordMark = EncodeUtf8(std::u32string(1, WORD_MARK));
    // A backslash and n in the cell become a line break, and a backslash and '|' become WORD_MARK.
    // The loop below lets both pass without a glyph.
    const std::string text = std::regex_replace(std::regex_replace(cell, lineBreak, "\n"), wordEnd, wordMark);
    for (const char32_t character : DecodeUtf8(text))
    {
        if (character == U'\uFFFD')
            row.Fail("The {} text of {} is not UTF-8", language, row.Cells[0]);
        if (character != '\n' && character != WORD_MARK && font.GlyphOf(character).Index == 0)
            row.Fail("No font has the character U+{:04X} of {}", static_cast<uint32_t>(character), row.Cells[0]);
    }
    return text;
}
}

void TextTable::Add(const SourceFile& file, const Font& font)
{
    const Csv csv = Csv::Read(file);
    if (csv.Header.Cells != std::vector<std::string>{"key", "en", "cn"})
        csv.Header.Fail("The header must be key,en,cn");

    for (const CsvRow& row : csv.Rows)
    {
        const std::string& key = row.Cells[0];
        if (key.empty())
            row.Fail("The row has no key");
        // Entries stay from one Add to the next, so a key must be unique across all text files.
        if (const auto earlier = _entries.find(key); earlier != _entries.end())
            row.Fail("The key {} is already at {}", key, earlier->second.Source);

        const std::string english = ReadText(row, row.Cells[1], "English", font);
        const std::string chinese = ReadText(row, row.Cells[2], "Chinese", font);
        const std::set<int> arguments = ArgumentsOf(english, row);
        // Compares sets, so a translation may reorder or repeat placeholders: "{0} {1}" matches
        // "{1} {0} {0}".
        if (arguments != ArgumentsOf(chinese, row))
            row.Fail("The placeholders of {} differ between the languages", key);
        // Arguments are counted up to the highest number: a text with {0} and {2} needs 3.
        _entries[key] = {english, chinese, arguments.empty() ? 0 : *arguments.rbegin() + 1, row.Source};
    }
}

void TextTable::Require(const std::string& source, const std::string& key, int argumentsGiven) const
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        throw ContentError("{}: There is no text {}", source, key);
    // More arguments than needed are fine.
    if (const int needed = found->second.ArgumentCount; needed > argumentsGiven)
        throw ContentError("{}: The text {} needs {} arguments, but is given {}", source, key, needed, argumentsGiven);
}

std::string TextTable::Serialise() const
{
    // One message for each row, joined, reads as one table; and unlike one large map it gives the same bytes each time.
    std::string bytes;
    for (const auto& [key, entry] : _entries)
    {
        Gametext::LocalizationWarpBean table;
        // Filled in place in the array and then copied into the map, so its fields must be set
        // before that copy.
        Gametext::LocalizationBean& row = *table.add_localizationarray();
        row.set_key(key);
        row.set_en(entry.English);
        row.set_cn(entry.Chinese);
        (*table.mutable_localizationmap())[key] = row;
        bytes += table.SerializeAsString();
    }
    return bytes;
}
}
