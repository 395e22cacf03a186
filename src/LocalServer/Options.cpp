/*
 * Reads tables by name from a package's "Data" archive, which is opened anew for each table, and
 * throws when the table is missing.
 */
#include "LocalServer/Options.h"

#include "Engine/Assets/Package.h"
#include "Engine/Core/Error.h"

namespace LocalServer
{
TableReader TablesOfPackage(std::filesystem::path folder)
{
    return [folder = std::move(folder)](const std::string& name) {
        const auto table = Engine::Package(folder).Open("Data").Load<Engine::TextAsset>(name);
        if (!table)
            throw Engine::Error("No table {} in {}", name, folder.string());
        return table->Bytes;
    };
}
}
