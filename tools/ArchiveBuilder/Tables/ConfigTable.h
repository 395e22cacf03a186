#pragma once

#include "ArchiveBuilder/Tables/Csv.h"

#include <map>
#include <memory>
#include <set>

namespace google::protobuf
{
class Message;
}

namespace ArchiveBuilder
{
/// One row of a configuration table. Fields go by their names in the schema; a single field reads as a list of one.
struct ConfigRow : CsvRow
{
    int Key = 0;
    std::shared_ptr<google::protobuf::Message> Bean;

    [[nodiscard]] int Count(const std::string& field) const;
    /// The numbers of a field. A text holds them separated by '|'.
    [[nodiscard]] std::vector<int> Ids(const std::string& field) const;
    [[nodiscard]] std::vector<std::string> Texts(const std::string& field) const;
};

/// A configuration table, read from a CSV file that is named after its key: "logic-Unit.csv".
class ConfigTable
{
public:
    /// Throws for an unknown table or column, a bad cell or a repeated key.
    explicit ConfigTable(const SourceFile& file);

    [[nodiscard]] const std::vector<ConfigRow>& Rows() const { return _rows; }
    [[nodiscard]] bool Contains(int key) const { return _keys.contains(key); }

    /// The table message. Its map is written in row order, which the game relies on.
    [[nodiscard]] std::string Serialise() const;

private:
    std::vector<ConfigRow> _rows;
    std::set<int> _keys;
};

/// By table key.
using ConfigTables = std::map<std::string, ConfigTable, std::less<>>;
}
