/*
 * Turns rows written as protobuf text into the binary tables that the game's managers load.
 * Serialise finds the row's message type by name and builds the enclosing table by hand from field
 * numbers. LoadTables keeps what it has been given in a static list, which lasts from one test to
 * the next within a process.
 */
#include "Support/Tables.h"

#include "Engine/Assets/Package.h"
#include "Engine/Core/Files.h"
#include "Game/Data/DataManager.h"
#include "Game/Localization/LocalizationManager.h"

#include "Gametext/Common_text.pb.h"

#include <google/protobuf/text_format.h>

namespace Testing
{
using namespace google::protobuf;

Game::Data::TableFile Serialise(const Table& table)
{
    // "logic-Unit" gives "Gameconfig.UnitBean". A key without a dash is used whole.
    const std::string name = fmt::format("Gameconfig.{}Bean", table.Key.substr(table.Key.find('-') + 1));
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    if (!type)
        throw Engine::Error("No table is called {}", table.Key);

    UnknownFieldSet fields;
    const std::unique_ptr<Message> row(MessageFactory::generated_factory()->GetPrototype(type)->New());
    for (const std::string& text : table.Rows)
    {
        // Parsing clears the message first, so no value of the previous row stays in the reused
        // one.
        if (!TextFormat::ParseFromString(text, row.get()))
            throw Engine::Error("\"{}\" is not a {}", text, name);

        // The first field declared is the row's key. It must be an enum or an int32, as no other
        // type is read here.
        const FieldDescriptor* key = type->field(0);
        const Reflection& reflection = *row->GetReflection();
        UnknownFieldSet entry;
        entry.AddVarint(1, key->enum_type() ? reflection.GetEnumValue(*row, key) : reflection.GetInt32(*row, key));
        entry.AddLengthDelimited(2, row->SerializeAsString());

        // Every row is written twice: in the list, field 1, and in the map, field 2. A map entry
        // is a message with the key as 1 and the value as 2, so "type: 101" gives the entry {1:
        // 101, 2: the row}.
        fields.AddLengthDelimited(1, row->SerializeAsString());
        entry.SerializeToString(fields.AddLengthDelimited(2));
    }

    Game::Data::TableFile file{table.Key};
    fields.SerializeToString(&file.Bytes);
    return file;
}

void LoadTables(const std::vector<Table>& tables)
{
    static std::vector<Game::Data::TableFile> files;
    for (const Table& table : tables)
    {
        // Dropping the old table before adding the new one keeps keys unique. Within one call, the
        // later of two equal keys wins.
        std::erase_if(files, [&](const auto& file) { return file.Key == table.Key; });
        files.push_back(Serialise(table));
    }
    Game::DataManager::Instance().Load(files);
}

std::string SerialiseTexts(const std::vector<TextRow>& rows)
{
    Gametext::LocalizationWarpBean table;
    for (const TextRow& row : rows)
    {
        Gametext::LocalizationBean& text = *table.add_localizationarray();
        text.set_key(row.Key);
        text.set_en(row.English);
        text.set_cn(row.Chinese);
    }
    return table.SerializeAsString();
}

void LoadTexts(const std::vector<TextRow>& rows)
{
    Game::LocalizationManager::Instance().Load({{"texts", SerialiseTexts(rows)}});
}

void LoadShippedTables()
{
    Engine::Package package(Engine::ProgramFolder() / "package");
    Game::DataManager::Instance().Load(Game::Data::TableFilesAmong(package.Open("Data").LoadAll()));
    Game::LocalizationManager::Instance().Load(Game::Data::TableFilesAmong(package.Open("Text").LoadAll()));
}
}
