#include "Engine/Text/TextLayout.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/Utf8.h"

namespace Engine
{
namespace
{
constexpr std::string_view COLOR_START = "<color=";
constexpr std::string_view COLOR_END = "</color>";

/// So that a text still fits a box that was made to its measured size.
constexpr float TOLERANCE = 0.01f;
constexpr float SHRINK_STEP = 0.96f;

/// These are fractions of the font size. The fringe is room for the soft edge of the smallest text.
constexpr float MAX_OUTLINE = 0.2f;
constexpr float FRINGE = 0.04f;

/// A tag's colour: "#rrggbb", "#rrggbbaa" or one of the names that rich text commonly uses.
std::optional<Color> TagColor(std::string_view name)
{
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"black", "#000000"}, {"blue", "#0000ff"},  {"green", "#008000"}, {"orange", "#ffa500"},
        {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"}};
    for (const auto& [known, value] : NAMES)
        if (name == known)
            return Color::Parse(value);
    return Color::Parse(name);
}

/// Takes a colour tag off the front of `text`, if one is there. Whatever is not well formed stays as text.
bool TakeTag(std::string_view& text, std::vector<Color>& colors)
{
    if (text.starts_with(COLOR_END) && !colors.empty())
    {
        colors.pop_back();
        text.remove_prefix(COLOR_END.size());
        return true;
    }

    const size_t end = text.starts_with(COLOR_START) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    const auto color = TagColor(text.substr(COLOR_START.size(), end - COLOR_START.size()));
    if (!color)
        return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

/// Draws a glyph swollen by `outline`, a fraction of the font size, on no more of its cell than that needs.
void DrawGlyph(DrawList& list, const Affine& pen, const Font::Glyph& glyph, float outline, const Paint& paint)
{
    const GlyphAtlas::Cell* cell = GlyphAtlas::Instance().CellOf(glyph);
    if (!cell)
        return;

    constexpr float RANGE = 2 * GlyphAtlas::REACH;
    const float swell = std::min(outline + glyph.Swell, MAX_OUTLINE);
    const Vector2 unused = (GlyphAtlas::REACH - swell - FRINGE) / cell->Box.Size();
    const auto trimmed = [&](const Rect& rect) { return Rect{rect.At(unused), rect.At(1.0f - unused)}; };
    list.AddGlyph(pen, trimmed(cell->Box), trimmed(cell->Uv), 0.5f - swell / RANGE, RANGE, paint);
}
}

TextLayout::TextLayout(std::string_view text, TextStyle style, Vector2 box)
    : _style(std::move(style)), _fontSize(_style.Size)
{
    if (!_style.Typeface || text.empty() || _fontSize <= 0)
        return;

    Read(text);
    box += TOLERANCE;
    while (true)
    {
        const bool wordsAreWhole = BreakLines(_style.Wrap ? box.x / _fontSize : UNBOUNDED);
        const bool fits = wordsAreWhole && Size().x <= box.x && Size().y <= box.y;
        if (fits || _style.MinSize <= 0 || _fontSize <= _style.MinSize)
            return;
        _fontSize = std::max(_fontSize * SHRINK_STEP, _style.MinSize);
    }
}

Vector2 TextLayout::Size() const
{
    if (_lines.empty())
        return {0, 0};
    const float width = std::ranges::max(_lines, {}, &Line::Width).Width;
    return Vector2(width, LINE_HEIGHT * (1 + (LineCount() - 1) * _style.LineSpacing)) * _fontSize;
}

std::string TextLayout::LineText(int line) const
{
    std::u32string characters;
    for (size_t i = _lines.at(line).Begin; i < _lines[line].End; ++i)
        characters += _letters[i].Character;
    return EncodeUtf8(characters);
}

Rect TextLayout::Bounds(const Rect& rect) const
{
    const Vector2 min = rect.At(Anchor()) - Size() * Anchor();
    return {min, min + Size()};
}

template <class Function>
void TextLayout::ForEachLetter(const Rect& rect, Function&& visit) const
{
    // Capitals stand in the middle of their line, so that a centred label looks centred.
    float baseline = Bounds(rect).Max.y - (LINE_HEIGHT + _style.Typeface->CapitalHeight()) / 2 * _fontSize;
    for (const Line& line : _lines)
    {
        float x = rect.Min.x + (rect.Width() - line.Width * _fontSize) * Anchor().x;
        for (size_t i = line.Begin; i < line.End; ++i)
        {
            visit(_letters[i], Affine::Place({x, baseline}, 0, Vector2(_fontSize)));
            x += _letters[i].Advance * _fontSize;
        }
        baseline -= LINE_HEIGHT * _style.LineSpacing * _fontSize;
    }
}

void TextLayout::Draw(DrawList& list, const Affine& placement, const Rect& rect, const Paint& paint,
                      const TextOutline& outline) const
{
    if (_lines.empty())
        return;

    Paint shown = paint;
    if (outline.Width > 0)
    {
        // The outline lies under the whole glyph. Fading it faster keeps it from darkening a half-clear text.
        shown.Tint = outline.Tint.WithAlpha(outline.Tint.A * paint.Tint.A * paint.Tint.A);
        ForEachLetter(rect, [&](const Letter& letter, const Affine& pen) {
            DrawGlyph(list, placement * pen, letter.Glyph, outline.Width / _style.Size, shown);
        });
    }

    ForEachLetter(rect, [&](const Letter& letter, const Affine& pen) {
        shown.Tint = letter.Tint ? letter.Tint->WithAlpha(letter.Tint->A * paint.Tint.A) : paint.Tint;
        DrawGlyph(list, placement * pen, letter.Glyph, 0, shown);
    });
}

void TextLayout::Read(std::string_view text)
{
    std::vector<Color> colors;
    bool afterMark = false;
    // Marks hold for the paragraph that has them, so that a text joined from marked and unmarked ones, as a skill's
    // description with its upgrades, breaks each part by its own rule.
    bool paragraphIsMarked = false;
    size_t paragraph = 0;
    while (!text.empty())
    {
        if (_style.RichText && TakeTag(text, colors))
            continue;

        Letter letter{TakeCharacter(text)};
        if (letter.Character == WORD_MARK)
        {
            afterMark = true;
            if (!std::exchange(paragraphIsMarked, true))
                for (size_t i = paragraph; i < _letters.size(); ++i)
                    _letters[i].WordsAreMarked = true;
            continue;
        }
        letter.FollowsMark = std::exchange(afterMark, false);
        letter.WordsAreMarked = paragraphIsMarked;
        if (letter.Character == '\t')
            letter.Character = ' ';
        if (letter.Character >= ' ')
            letter.Glyph = _style.Typeface->GlyphOf(letter.Character);
        else if (letter.Character != '\n')
            continue;

        letter.Advance = letter.Glyph.Advance;
        if (!colors.empty())
            letter.Tint = colors.back();
        if (!_letters.empty())
            _letters.back().Advance += Font::Kerning(_letters.back().Glyph, letter.Glyph);
        _letters.push_back(letter);
        if (letter.Character == '\n')
        {
            paragraph = _letters.size();
            paragraphIsMarked = false;
        }
    }
}

bool TextLayout::BreakLines(float width)
{
    _lines.clear();
    bool wordsAreWhole = true;
    size_t begin = 0;
    size_t lastChance = 0;
    float used = 0;
    for (size_t i = 0; i < _letters.size();)
    {
        const Letter& letter = _letters[i];
        if (i > begin &&
            MayBreakBetween(_letters[i - 1].Character, letter.Character, letter.WordsAreMarked, letter.FollowsMark))
            lastChance = i;

        if (letter.Character == '\n')
            AddLine(begin, i++);
        else if (i > begin && letter.Character != ' ' && used + letter.Glyph.Advance > width)
        {
            if (lastChance > begin)
                i = lastChance;
            else
                wordsAreWhole = false;
            AddLine(begin, i);
        }
        else
        {
            used += _letters[i++].Advance;
            continue;
        }
        begin = i;
        used = 0;
    }
    AddLine(begin, _letters.size());
    return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end)
{
    while (end > begin && _letters[end - 1].Character == ' ')
        --end;

    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += i + 1 < end ? _letters[i].Advance : _letters[i].Glyph.Advance;
    _lines.push_back({begin, end, width});
}

Vector2 TextLayout::Anchor() const
{
    const Vector2 share = LeadingShare(_style.Align);
    return {share.x, 1 - share.y};
}
}
