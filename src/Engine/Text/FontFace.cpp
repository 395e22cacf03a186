/*
 * Opens a font from memory with FreeType, reads its measures in font units and renders single
 * glyphs to coverage. Measures are multiplied by `_unit`, while Rasterise sets a pixel size first
 * and copies its result out of the face's one glyph slot, which the next load overwrites.
 */
#include "Engine/Text/FontFace.h"

#include "Engine/Core/Error.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <atomic>

namespace Engine
{
namespace
{
std::atomic<int> nextId = 0;
}

FontFace::FontFace(std::string bytes) : _bytes(std::move(bytes)), _library(nullptr, FT_Done_FreeType), _id(++nextId)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw Error("Cannot start FreeType");
    // Handing the library over before the face is opened frees it when the next check throws.
    // FreeType reads the face from `_bytes` without a copy; members are destroyed in reverse
    // order, so the bytes outlast the library and its face.
    _library.reset(library);

    const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
    if (FT_New_Memory_Face(library, data, std::ssize(_bytes), 0, &_face) != 0 || !FT_IS_SCALABLE(_face))
        throw Error("Damaged font");

    _unit = 1.0f / _face->units_per_EM;
    // A face without an H keeps the default height of 0.7.
    if (const unsigned capital = IndexOf('H'); capital != 0 && FT_Load_Glyph(_face, capital, FT_LOAD_NO_SCALE) == 0)
        _capitalHeight = _face->glyph->metrics.horiBearingY * _unit;
}

bool FontFace::IsBold() const
{
    return (_face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

unsigned FontFace::IndexOf(char32_t character) const
{
    return FT_Get_Char_Index(_face, character);
}

float FontFace::Advance(unsigned glyph) const
{
    FT_Fixed advance = 0;
    FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &advance);
    return advance * _unit;
}

float FontFace::Kerning(unsigned left, unsigned right) const
{
    FT_Vector kerning{};
    FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &kerning);
    return kerning.x * _unit;
}

FontFace::Coverage FontFace::Rasterise(unsigned glyph, int fontPixels)
{
    if (FT_Set_Pixel_Sizes(_face, 0, fontPixels) != 0 ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    Coverage coverage{{bitmap.width, bitmap.rows}, {_face->glyph->bitmap_left, _face->glyph->bitmap_top}};
    for (int row = 0; row < coverage.Size.y; ++row)
    {
        // Rows are copied one at a time because `pitch`, the step between them, may exceed the
        // width.
        const uint8_t* pixels = bitmap.buffer + row * bitmap.pitch;
        coverage.Pixels.insert(coverage.Pixels.end(), pixels, pixels + bitmap.width);
    }
    return coverage;
}
}
