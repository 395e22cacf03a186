/*
 * Finds the glyph for a character by trying this font's face and then each fallback in turn, and
 * passes on advances, kerning and capital height from the faces.
 */
#include "Engine/Text/Font.h"

#include "Engine/Text/FontFace.h"

namespace Engine
{
namespace
{
constexpr float BOLD_SWELL = 0.013f;
}

Font::Font(std::string bytes, AssetPtr<Font> fallback)
    : _face(std::make_unique<FontFace>(std::move(bytes))), _fallback(std::move(fallback))
{
}

Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t character) const
{
    for (const Font* font = this; font; font = font->_fallback.get())
        if (const unsigned index = font->_face->IndexOf(character))
        {
            // Only a bold font that borrows from a face that is not bold needs the swell.
            const bool isTooLight = _face->IsBold() && !font->_face->IsBold();
            return {font->_face.get(), index, font->_face->Advance(index), isTooLight ? BOLD_SWELL : 0};
        }
    return {_face.get(), 0, _face->Advance(0)};
}

float Font::Kerning(const Glyph& left, const Glyph& right)
{
    // Glyph numbers mean something only within their own face, and a line feed's glyph has no face
    // at all.
    return left.Face && left.Face == right.Face ? left.Face->Kerning(left.Index, right.Index) : 0;
}

float Font::CapitalHeight() const
{
    return _face->CapitalHeight();
}
}
