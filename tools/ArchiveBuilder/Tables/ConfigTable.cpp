/*
 * Turns a CSV file into protobuf messages by reflection, one message a row, and writes them out as
 * the bytes of one table message. The file's name picks the message type, the header picks the
 * fields, and each cell is parsed by the type of its field. ConfigRow then reads values back by
 * field name, so callers need no generated class. A mistake in the input is thrown through the
 * row's Fail, which puts the file and line in front.
 */
#include "ArchiveBuilder/Tables/ConfigTable.h"

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <charconv>
#include <cmath>

namespace ArchiveBuilder
{
using namespace google::protobuf;

namespace
{
/// "logic-Unit" has rows of UnitBean, from logic.proto.
const Descriptor* RowTypeOf(const std::string& key)
{
    const std::vector<std::string> parts = Split(key, '-');
    // A name without a hyphen, or with two, gives the same null as an unknown schema or message;
    // the constructor reports them all as an unknown table.
    if (parts.size() != 2)
        return nullptr;
    const FileDescriptor* schema =
        DescriptorPool::generated_pool()->FindFileByName("Gameconfig/" + parts[0] + ".proto");
    return schema ? schema->FindMessageTypeByName(parts[1] + "Bean") : nullptr;
}

// Gives the field of each header cell in cell order, so columns[i] describes cell i of every row.
// A repeated column is refused because a list would collect the values of both. The header has at
// least one cell by now, which front() needs.
std::vector<const FieldDescriptor*> ColumnsOf(const CsvRow& header, const Descriptor& rowType)
{
    std::vector<const FieldDescriptor*> columns;
    for (const std::string& name : header.Cells)
    {
        const FieldDescriptor* field = rowType.FindFieldByName(name);
        if (!field)
            header.Fail("{} has no field \"{}\"", rowType.name(), name);
        if (std::ranges::find(columns, field) != columns.end())
            header.Fail("The column {} occurs twice", name);
        columns.push_back(field);
    }
    if (columns.front() != rowType.field(0))
        header.Fail("The first column must be the key, {}", rowType.field(0)->name());
    return columns;
}

template <class Number>
Number ParseNumber(const CsvRow& row, const FieldDescriptor& field, std::string_view text)
{
    // from_chars stops at the first character that does not fit, so the end must be checked too:
    // "12a" and a whole number "1.5" both stop early and fail. It also reads "inf" and "nan" as
    // floats, which isfinite turns away.
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        row.Fail("\"{}\" in {} is not {}", text, field.name(), std::integral<Number> ? "a whole number" : "a number");
    return number;
}

int ParseEnum(const CsvRow& row, const FieldDescriptor& field, const std::string& text)
{
    // A cell holds the name of an enum value; its number is not accepted.
    const EnumValueDescriptor* value = field.enum_type()->FindValueByName(text);
    if (!value)
        row.Fail("\"{}\" in {} is not a value of {}", text, field.name(), field.enum_type()->name());
    return value->number();
}

/// Sets a single field, or appends to a list.
void Store(ConfigRow& row, const FieldDescriptor& field, const std::string& text)
{
    // The setter and the adder of a type have the same signature, so one conditional can choose
    // between them.
    const auto store = [&](auto set, auto add, auto value) {
        (row.Bean->GetReflection()->*(field.is_repeated() ? add : set))(row.Bean.get(), &field, value);
    };
    switch (field.cpp_type())
    {
    case FieldDescriptor::CPPTYPE_INT32:
        return store(&Reflection::SetInt32, &Reflection::AddInt32, ParseNumber<int>(row, field, text));
    case FieldDescriptor::CPPTYPE_FLOAT:
        return store(&Reflection::SetFloat, &Reflection::AddFloat, ParseNumber<float>(row, field, text));
    case FieldDescriptor::CPPTYPE_ENUM:
        return store(&Reflection::SetEnumValue, &Reflection::AddEnumValue, ParseEnum(row, field, text));
    // Takes string fields only. A schema field of a type other than the four here needs its own
    // case.
    default: return store(&Reflection::SetString, &Reflection::AddString, text);
    }
}

const FieldDescriptor& FieldOf(const Message& bean, const std::string& name)
{
    if (const FieldDescriptor* field = bean.GetDescriptor()->FindFieldByName(name))
        return *field;
    throw Error("{} has no field {}", bean.GetTypeName(), name);
}

// Reads a field as a list. The getters must fit the field's type. A single field gives exactly one
// value, the default if its cell was empty, so front() is valid on it.
template <class T>
std::vector<T> ValuesOf(const ConfigRow& row, const std::string& name, auto getSingle, auto getRepeated)
{
    const FieldDescriptor& field = FieldOf(*row.Bean, name);
    const Reflection& reflection = *row.Bean->GetReflection();
    if (!field.is_repeated())
        return {(reflection.*getSingle)(*row.Bean, &field)};

    std::vector<T> values;
    for (int i = 0; i < row.Count(name); ++i)
        values.push_back((reflection.*getRepeated)(*row.Bean, &field, i));
    return values;
}
}

int ConfigRow::Count(const std::string& field) const
{
    const FieldDescriptor& list = FieldOf(*Bean, field);
    return list.is_repeated() ? Bean->GetReflection()->FieldSize(*Bean, &list) : 1;
}

std::vector<int> ConfigRow::Ids(const std::string& field) const
{
    // Numbers and enums are read directly. Other fields must be text, cut at '|': the list
    // "12|34;5" gives 12, 34 and 5, while "12||5" fails on its empty piece.
    const FieldDescriptor& descriptor = FieldOf(*Bean, field);
    if (descriptor.cpp_type() == FieldDescriptor::CPPTYPE_INT32)
        return ValuesOf<int>(*this, field, &Reflection::GetInt32, &Reflection::GetRepeatedInt32);
    if (descriptor.cpp_type() == FieldDescriptor::CPPTYPE_ENUM)
        return ValuesOf<int>(*this, field, &Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);

    std::vector<int> ids;
    for (const std::string& text : Texts(field))
        for (const std::string& piece : Split(text, '|'))
            ids.push_back(ParseNumber<int>(*this, descriptor, piece));
    return ids;
}

std::vector<std::string> ConfigRow::Texts(const std::string& field) const
{
    return ValuesOf<std::string>(*this, field, &Reflection::GetString, &Reflection::GetRepeatedString);
}

ConfigTable::ConfigTable(const SourceFile& file)
{
    const Csv csv = Csv::Read(file);
    const Descriptor* rowType = RowTypeOf(file.Name);
    if (!rowType)
        csv.Header.Fail("No table is called {}", file.Name);

    const std::vector<const FieldDescriptor*> columns = ColumnsOf(csv.Header, *rowType);
    for (const CsvRow& cells : csv.Rows)
    {
        ConfigRow& row = _rows.emplace_back(cells);
        // New makes a message that the caller owns. Copies of the row share it.
        row.Bean.reset(MessageFactory::generated_factory()->GetPrototype(rowType)->New());
        for (size_t i = 0; i < columns.size(); ++i)
        {
            // Only a list is cut up. Either way an empty cell holds no value.
            for (const std::string& value : Split(row.Cells[i], columns[i]->is_repeated() ? ';' : '\0'))
                Store(row, *columns[i], value);
        }

        // An empty cell stored nothing, so the key would read as its default value; hence the test
        // before Ids.
        if (row.Cells.front().empty())
            row.Fail("The row has no key");
        row.Key = row.Ids(columns.front()->name()).front();
        // Compares parsed keys, not cell texts: "7" and "07" are the same key.
        if (!_keys.insert(row.Key).second)
            row.Fail("The key {} occurs twice", row.Cells.front());
    }
}

std::string ConfigTable::Serialise() const
{
    // Protobuf's own maps keep no order, so the two fields are written by number: 1 is the array and 2 the map.
    UnknownFieldSet table;
    for (const ConfigRow& row : _rows)
        row.Bean->SerializeToString(table.AddLengthDelimited(1));
    for (const ConfigRow& row : _rows)
    {
        // On the wire a map field is a repeated message with the key as field 1 and the value as
        // field 2. Each row is thus written twice, once in the array and once here.
        UnknownFieldSet entry;
        entry.AddVarint(1, row.Key);
        row.Bean->SerializeToString(entry.AddLengthDelimited(2));
        entry.SerializeToString(table.AddLengthDelimited(2));
    }

    std::string bytes;
    table.SerializeToString(&bytes);
    return bytes;
}
}
