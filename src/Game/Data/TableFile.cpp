/*
 * Loads an archive's assets asynchronously and hands its text assets to the callback as tables,
 * keyed by asset name.
 */
#include "Game/Data/TableFile.h"

#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Game/Common.h"

namespace Game::Data
{
std::vector<TableFile> TableFilesAmong(const std::vector<AssetPtr<Asset>>& assets)
{
    std::vector<TableFile> files;
    for (const AssetPtr<Asset>& asset : assets)
    {
        // The cast gives null for an asset of another kind and for a null pointer, so both are
        // skipped.
        if (const auto* text = dynamic_cast<const TextAsset*>(asset.get()))
            files.push_back({text->Name, text->Bytes});
    }
    return files;
}

void LoadTableFiles(const std::string& archive, std::function<void(std::vector<TableFile>)> callback)
{
    ABManager::Instance().LoadAllAssetsAsync(
        archive, [callback = std::move(callback)](const auto& assets) { callback(TableFilesAmong(assets)); });
}
}
