/*
 * Opens the built-in archive when it is first asked for and holds it until `Unload`; a request
 * after that opens it again.
 */
#include "Engine/Assets/Resources.h"

#include "Engine/Assets/Package.h"
#include "Engine/Core/Application.h"

namespace Engine
{
namespace
{
std::shared_ptr<Archive> builtin;
}

Archive& Resources::Builtin()
{
    if (!builtin)
        builtin = Archive::Open(Package::Locate(Application::PackageFolder(), ARCHIVE));
    return *builtin;
}

void Resources::Unload()
{
    builtin.reset();
}
}
