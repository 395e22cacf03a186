#pragma once

#include "Engine/Scene/Template.h"

#include <filesystem>

namespace Testing
{
/// The template that an XML text describes, with the styles and parts that its root holds. It may name assets of the
/// built-in archive and of any that are open.
[[nodiscard]] Engine::AssetPtr<Engine::Template> MakeTemplate(std::string_view xml);

/// The package that is built from tests/Content, for `Host.PackageFolder`.
[[nodiscard]] std::filesystem::path TestPackageFolder();
}
