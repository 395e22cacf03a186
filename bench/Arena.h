#pragma once

#include "Engine/Core/Files.h"
#include "Support/PlainField.h"
#include "Support/Tables.h"
#include "Support/TemporaryFolder.h"

namespace Bench
{
/// A field without a picture, with the shipped tables and an application to run it.
struct Arena
{
    Arena() { Testing::LoadShippedTables(); }

    const Testing::TemporaryFolder Folder;
    Engine::Application App{{.DataFolder = Folder.Path(),
                             .PackageFolder = Engine::ProgramFolder() / "package",
                             .Settings = Engine::ReadSettings(Engine::ProgramFolder() / "game.json")}};
    Testing::PlainField Field;
};
}
