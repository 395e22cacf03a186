#pragma once

#include "Engine/Core/Alignment.h"
#include "Engine/Render/Material.h"
#include "Engine/Text/Font.h"

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{
class DrawList;

/// All that decides where a text's glyphs go.
struct TextStyle
{
    AssetPtr<Font> Typeface;  ///< Without one a text is empty.
    float Size = 40;
    float MinSize = 0;  ///< Above 0, the text shrinks as far as this to fit its box.
    float LineSpacing = 1;
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    bool RichText = true;  ///< Whether `<color=#rrggbb>` and `</color>` are tags.

    bool operator==(const TextStyle&) const = default;
};

/// A round border behind the glyphs.
struct TextOutline
{
    float Width = 0;  ///< Outwards from the glyph's edge; at most a fifth of the font size. It shrinks with the text.
    Color Tint = Color::BLACK;
};

/// A UTF-8 text broken into lines for a box. Make one when the text changes and draw it every frame, at any scale.
/// Text that does not fit runs over; it is never cut off.
class TextLayout
{
public:
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    /// The height of a line, as a multiple of the font size.
    static constexpr float LINE_HEIGHT = 1.2f;

    TextLayout() = default;
    TextLayout(std::string_view text, TextStyle style, Vector2 box = Vector2(UNBOUNDED));

    /// The width of the longest line and the height of all.
    [[nodiscard]] Vector2 Size() const;

    /// The style's size, or less after shrinking.
    [[nodiscard]] float FontSize() const { return _fontSize; }

    [[nodiscard]] int LineCount() const { return static_cast<int>(_lines.size()); }

    /// What a line shows, without tags and without spaces at its end.
    [[nodiscard]] std::string LineText(int line) const;

    /// Where the text lies once it is aligned in `rect`.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;

    /// Aligns the text in `rect`. A tag's colour replaces the paint's, and the paint's alpha fades the outline too.
    void Draw(DrawList& list, const Affine& placement, const Rect& rect, const Paint& paint,
              const TextOutline& outline = {}) const;

private:
    /// Lengths in these two are fractions of the font size.
    struct Letter
    {
        char32_t Character = 0;
        Font::Glyph Glyph;
        float Advance = 0;  ///< With the kerning towards the next letter.
        std::optional<Color> Tint;
        bool FollowsMark = false;     ///< A word mark stood before it.
        bool WordsAreMarked = false;  ///< Its paragraph marks where its Chinese words end.
    };

    struct Line
    {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
    };

    void Read(std::string_view text);

    /// Returns false when it had to split a word.
    bool BreakLines(float width);
    void AddLine(size_t begin, size_t end);
    [[nodiscard]] Vector2 Anchor() const;

    template <class Function>
    void ForEachLetter(const Rect& rect, Function&& visit) const;

    TextStyle _style;
    float _fontSize = 0;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};
}
