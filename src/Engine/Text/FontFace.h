#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine
{
/// One font file, read through FreeType. Lengths are fractions of the font size.
class FontFace
{
public:
    struct Coverage
    {
        glm::ivec2 Size{0};
        glm::ivec2 TopLeft{0};  ///< In pixels from the pen, y up.
        std::vector<uint8_t> Pixels;
    };

    explicit FontFace(std::string bytes);

    /// Never the same for two faces in a run.
    [[nodiscard]] int Id() const { return _id; }

    [[nodiscard]] bool IsBold() const;

    /// 0 for a character that the face lacks.
    [[nodiscard]] unsigned IndexOf(char32_t character) const;

    [[nodiscard]] float Advance(unsigned glyph) const;
    [[nodiscard]] float Kerning(unsigned left, unsigned right) const;
    [[nodiscard]] float CapitalHeight() const { return _capitalHeight; }

    /// Empty for a glyph that is blank or damaged.
    [[nodiscard]] Coverage Rasterise(unsigned glyph, int fontPixels);

private:
    std::string _bytes;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    FT_FaceRec_* _face = nullptr;  ///< Owned by the library.
    int _id;
    float _unit = 0;
    float _capitalHeight = 0.7f;
};
}
