#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace ArchiveBuilder
{
/// Something to rasterise into an atlas.
struct Picture
{
    std::string Svg;       ///< A whole document, whose view box is `Box`.
    Engine::Rect Box;      ///< In SVG units, y down.
    float Resolution = 1;  ///< Pixels for each unit.
    bool Crop = false;     ///< Whether its empty edges are cut away.
    std::string Overlay;   ///< Another document, whose ink is fitted into the box.
    std::string Source;    ///< "file:line", for messages.

    /// Differs between any two pictures whose pixels may differ.
    [[nodiscard]] std::string Key() const;
};
}
