#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Text/Font.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine
{
/// The glyphs drawn so far, as fields of distance from their edges: 0.5 on the edge, more inside.
/// One field serves every size and every outline, so text stays sharp through any tween and adds nothing here.
class GlyphAtlas
{
public:
    static constexpr int SIDE = 2048;
    static constexpr int FONT_PIXELS = 48;

    /// How far a field reaches to each side of the edge, as a fraction of the font size.
    static constexpr float REACH = 0.25f;

    struct Cell
    {
        Rect Box;  ///< From the pen, in fractions of the font size.
        Rect Uv;
    };

    struct Rows
    {
        int First = 0;
        int Count = 0;
        const uint8_t* Pixels = nullptr;
    };

    [[nodiscard]] static GlyphAtlas& Instance();

    /// Null for a blank glyph, and for a new one while the atlas is full.
    [[nodiscard]] const Cell* CellOf(const Font::Glyph& glyph);

    /// Empties an atlas that has run full, which spoils the lists recorded so far. Returns whether it did.
    bool ClearIfFull();

    /// The rows written since the last call.
    [[nodiscard]] Rows TakeChanges();

private:
    [[nodiscard]] std::optional<Cell> Add(const Font::Glyph& glyph);
    [[nodiscard]] std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    std::unordered_map<uint64_t, std::optional<Cell>> _cells;
    std::vector<uint8_t> _pixels;  ///< Only the rows in use.
    glm::ivec2 _cursor{0};
    int _bottom = 0;  ///< The first row below every cell.
    int _firstChanged = SIDE;
    bool _full = false;
};
}
