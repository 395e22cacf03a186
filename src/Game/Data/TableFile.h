#pragma once

#include "Engine/Assets/Asset.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Data
{
/// One table as it ships: its key ("logic-Unit") and its serialised message.
struct TableFile
{
    std::string Key;
    std::string Bytes;
};

/// The text assets; those of other kinds are left out.
std::vector<TableFile> TableFilesAmong(const std::vector<Engine::AssetPtr<Engine::Asset>>& assets);

/// Loads an archive and calls back with its tables.
void LoadTableFiles(const std::string& archive, std::function<void(std::vector<TableFile>)> callback);
}
