#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"

namespace Engine
{
class Texture;

/// A picture within an atlas. Lengths are canvas units, whatever the resolution at which it was drawn.
struct Sprite : Asset
{
    AssetPtr<Texture> Atlas;
    Rect Uv;  ///< `Min` is the picture's bottom-left corner and `Max` its top-right, so v may run backwards.
    Vector2 Size{0};
    Vector2 Pivot{0.5f};   ///< A fraction of the size, from the bottom left.
    Vector2 BorderMin{0};  ///< The left and bottom edges that slicing does not stretch.
    Vector2 BorderMax{0};  ///< The right and top ones.
};
}
