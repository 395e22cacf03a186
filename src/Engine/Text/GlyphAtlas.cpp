/*
 * Turns glyphs into distance fields on demand and packs them into one picture. CellOf looks a
 * glyph up and on a miss calls Add, which rasterises it, reserves space through Allocate, measures
 * the distances and averages them into `_pixels`. TakeChanges hands over the rows touched since
 * its last call, and ClearIfFull starts afresh once Allocate has run out of room.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Text/DistanceField.h"
#include "Engine/Text/FontFace.h"

#include <utility>

namespace Engine
{
namespace
{
/// Distances are measured on a picture twice as fine as the atlas, and averaged.
constexpr int FINENESS = 2;
constexpr int FINE_PIXELS = GlyphAtlas::FONT_PIXELS * FINENESS;
// 0.25 of 96 fine pixels, so 24 on each side.
constexpr int MARGIN = static_cast<int>(GlyphAtlas::REACH * FINE_PIXELS);

std::vector<uint8_t> WithMargin(const FontFace::Coverage& coverage, glm::ivec2 size)
{
    std::vector<uint8_t> padded(static_cast<size_t>(size.x) * size.y);
    for (int row = 0; row < coverage.Size.y; ++row)
        std::copy_n(&coverage.Pixels[row * coverage.Size.x], coverage.Size.x,
                    &padded[(row + MARGIN) * size.x + MARGIN]);
    return padded;
}
}

GlyphAtlas& GlyphAtlas::Instance()
{
    static GlyphAtlas instance;
    return instance;
}

const GlyphAtlas::Cell* GlyphAtlas::CellOf(const Font::Glyph& glyph)
{
    if (!glyph.Face)
        return nullptr;
    const auto [entry, isNew] = _cells.try_emplace(static_cast<uint64_t>(glyph.Face->Id()) << 32 | glyph.Index);
    // A glyph that Add turns down is kept as an empty entry, so it is not rasterised again at each
    // use.
    if (isNew)
        entry->second = Add(glyph);
    return entry->second ? &*entry->second : nullptr;
}

bool GlyphAtlas::ClearIfFull()
{
    if (!_full)
        return false;
    *this = {};
    return true;
}

GlyphAtlas::Rows GlyphAtlas::TakeChanges()
{
    // The rows returned point into `_pixels`, whose storage may move when the next glyph is added.
    const int first = std::exchange(_firstChanged, SIDE);
    return first < _bottom ? Rows{first, _bottom - first, &_pixels[first * SIDE]} : Rows{};
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::Add(const Font::Glyph& glyph)
{
    const FontFace::Coverage coverage = glyph.Face->Rasterise(glyph.Index, FINE_PIXELS);
    if (coverage.Pixels.empty())
        return {};

    // Rounds up to whole atlas pixels: a glyph 31 fine pixels wide takes (31 + 48 + 1) / 2 = 40,
    // which is 80 fine ones and holds the 79 needed.
    const glm::ivec2 size = (coverage.Size + 2 * MARGIN + FINENESS - 1) / FINENESS;
    const std::optional<glm::ivec2> corner = Allocate(size);
    if (!corner)
        return {};

    const glm::ivec2 fine = size * FINENESS;
    const std::vector<float> distances = SignedDistances(WithMargin(coverage, fine), fine);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            const float* block = &distances[(y * fine.x + x) * FINENESS];
            const float distance = (block[0] + block[1] + block[fine.x] + block[fine.x + 1]) / 4;
            // With a margin of 24, a distance of 12 gives 0.5 + 12 / 48 = 0.75, stored as 191; at
            // 24 outside the edge it reaches 0.
            const float field = Clamp01(0.5f + distance / (2 * MARGIN));
            _pixels[(corner->y + y) * SIDE + corner->x + x] = static_cast<uint8_t>(field * 255 + 0.5f);
        }

    const Vector2 bottomLeft(coverage.TopLeft.x - MARGIN, coverage.TopLeft.y + MARGIN - fine.y);
    const Rect box{bottomLeft / Vector2(FINE_PIXELS), (bottomLeft + Vector2(fine)) / Vector2(FINE_PIXELS)};
    // Atlas rows run downwards while the box runs upwards, so the cell's lower edge comes first.
    const Rect uv{Vector2(corner->x, corner->y + size.y) / Vector2(SIDE),
                  Vector2(corner->x + size.x, corner->y) / Vector2(SIDE)};
    return Cell{box, uv};
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 size)
{
    // A new row of cells starts below the tallest cell so far, so cells of different heights
    // cannot overlap.
    if (_cursor.x + size.x > SIDE)
        _cursor = {0, _bottom};
    if (size.x > SIDE || _cursor.y + size.y > SIDE)
    {
        _full = true;
        return {};
    }

    _bottom = std::max(_bottom, _cursor.y + size.y);
    _firstChanged = std::min(_firstChanged, _cursor.y);
    _pixels.resize(static_cast<size_t>(_bottom) * SIDE);
    return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}
}
