#pragma once

#include "ArchiveBuilder/Tables/Csv.h"
#include "Engine/Text/Font.h"

#include <map>

namespace ArchiveBuilder
{
/// The texts of all topics, in one key space.
class TextTable
{
public:
    /// Reads a file of the columns key, en and cn. Throws for a repeated key, a missing translation, placeholders that
    /// are malformed or differ between the languages, or a character that cannot be drawn.
    void Add(const SourceFile& file, const Font& font);

    /// Throws, blaming `source`, unless the text exists and makes do with that many arguments.
    void Require(const std::string& source, const std::string& key, int argumentsGiven = 0) const;

    [[nodiscard]] std::string Serialise() const;

private:
    struct Entry
    {
        std::string English;
        std::string Chinese;
        int ArgumentCount = 0;
        std::string Source;
    };

    std::map<std::string, Entry> _entries;
};
}
