#pragma once

#include "Engine/Assets/Archive.h"

namespace Engine
{
/// The built-in archive: the root canvas, the kit's sprites and the font. It is read straight from the package on first
/// use, before any manifest, and every other archive may refer to it.
class Resources
{
public:
    static constexpr std::string_view ARCHIVE = "Builtin";

    /// Null when there is no asset of that name and type: `Resources::Load<Template>("Canvas")`.
    template <class T = Asset>
    [[nodiscard]] static AssetPtr<T> Load(std::string_view name)
    {
        return Builtin().Load<T>(name);
    }

    /// Throws when the package lacks it.
    [[nodiscard]] static Archive& Builtin();

    /// Closes the built-in archive, as the application ends.
    static void Unload();
};
}
