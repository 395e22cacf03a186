/*
 * Lays text out on demand and keeps the results, so setters need not mark anything as changed.
 * Drawing and the measuring of each axis have separate caches, because their boxes differ and
 * would otherwise keep displacing one another.
 */
#include "Engine/UI/Text.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
const TextLayout& Text::Lines() const
{
    return _drawn.For(*this, GetRect().Size());
}

float Text::PreferredSize(int axis) const
{
    // The width is measured without bounds, while the height depends on where the present width
    // breaks the lines.
    const Vector2 box(axis == 0 ? TextLayout::UNBOUNDED : GetRect().Width(), TextLayout::UNBOUNDED);

    // Rounded up, so that a rectangle of this size never wraps or shrinks the text for want of a fraction.
    return std::ceil(_measured.at(axis).For(*this, box).Size()[axis]);
}

void Text::Draw(DrawList& list, const Affine& placement, const Paint& paint)
{
    Lines().Draw(list, placement, GetRect().LocalRect(), paint, Outline);
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("text", _text)("font", Style.Typeface)("size", Style.Size)("minSize", Style.MinSize);
    fields("lineSpacing", Style.LineSpacing)("align", Style.Align)("wrap", Style.Wrap)("rich", Style.RichText);
    fields("outline", Outline.Width)("outlineColor", Outline.Tint);
}

void Text::Validate() const
{
    Graphic::Validate();
    if (!Style.Typeface)
        throw Error("A text needs a font, or a style that names one");
}

const TextLayout& Text::Cache::For(const Text& label, Vector2 box)
{
    // Comparing all the inputs also catches direct writes to the public Style.
    if (Content != label._text || Style != label.Style || Box != box)
        *this = {label._text, label.Style, box, TextLayout(label._text, label.Style, box)};
    return Layout;
}
}
