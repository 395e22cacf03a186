#pragma once

#include "Game/Data/TableFile.h"

#include <string>
#include <vector>

namespace Testing
{
/// A small table, each row in protobuf's text form: {"logic-Unit", {"type: 2 hp: 100", "type: 101 skill: [100010]"}}.
struct Table
{
    std::string Key;
    std::vector<std::string> Rows;
};

/// The table as it would ship.
Game::Data::TableFile Serialise(const Table& table);

/// Gives DataManager these tables. Those of earlier calls stay, unless one of these has the same key.
void LoadTables(const std::vector<Table>& tables);

struct TextRow
{
    std::string Key;
    std::string English;
    std::string Chinese;
};

/// The text table as it would ship.
std::string SerialiseTexts(const std::vector<TextRow>& rows);

/// Gives LocalizationManager these texts and no others.
void LoadTexts(const std::vector<TextRow>& rows);

/// Gives DataManager and LocalizationManager the tables and texts that the game ships, at once.
void LoadShippedTables();
}
