#pragma once

#include "Engine/Assets/Asset.h"

#include <memory>
#include <string>

namespace Engine
{
class FontFace;

/// A typeface, with another to turn to for the characters that it lacks.
class Font final : public Asset
{
public:
    /// A character's shape in one face. Lengths are fractions of the font size.
    struct Glyph
    {
        FontFace* Face = nullptr;
        unsigned Index = 0;
        float Advance = 0;
        float Swell = 0;  ///< Added all round a light fallback, to match a bold font.
    };

    /// Takes the bytes of a TrueType or OpenType file, or of a collection for its first face. Throws when damaged.
    explicit Font(std::string bytes, AssetPtr<Font> fallback = nullptr);
    ~Font() override;

    /// This font's mark for a missing character when no fallback has it either.
    [[nodiscard]] Glyph GlyphOf(char32_t character) const;

    /// What to add to the advance between two neighbours.
    [[nodiscard]] static float Kerning(const Glyph& left, const Glyph& right);

    [[nodiscard]] float CapitalHeight() const;

private:
    std::unique_ptr<FontFace> _face;
    AssetPtr<Font> _fallback;
};
}
