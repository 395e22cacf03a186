#pragma once

#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace Engine
{
/// A label in UTF-8, with colour tags unless its style is plain. It takes no touches unless asked to.
class Text : public Graphic
{
public:
    TextStyle Style;
    TextOutline Outline;

    Text() { RaycastTarget = false; }

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// The text as it is drawn in the present rectangle.
    [[nodiscard]] const TextLayout& Lines() const;

    /// The width of the longest line unwrapped, or the height at the present width.
    [[nodiscard]] float PreferredSize(int axis) const override;

    void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;
    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    /// A layout, and what it was made from.
    struct Cache
    {
        const TextLayout& For(const Text& label, Vector2 box);

        std::string Content;
        TextStyle Style;
        Vector2 Box{0};
        TextLayout Layout;
    };

    std::string _text;
    mutable Cache _drawn;
    mutable std::array<Cache, 2> _measured;
};
}
