#pragma once

#include "ArchiveBuilder/Art/Picture.h"
#include "ArchiveBuilder/Cache.h"

#include <vector>

namespace ArchiveBuilder
{
/// The pictures of one archive, rasterised and packed into pages.
struct Atlas
{
    /// Not a power of two, whose rows would crowd each other out of the processor's cache when software draws them.
    static constexpr glm::ivec2 MAX_PAGE_SIZE{3904, 3072};

    struct Place
    {
        int Page = 0;
        Engine::Rect Uv;   ///< v is 0 at the page's top row.
        Engine::Rect Box;  ///< What is left of the picture's box after cropping.
    };

    /// Throws a `ContentError` for a picture that cannot be drawn or fits no page.
    [[nodiscard]] static Atlas Pack(const std::vector<Picture>& pictures, const Cache& cache);

    std::vector<std::string> Pages;  ///< PNG files.
    std::vector<Place> Places;       ///< One for each picture.
};
}
