#pragma once

#include "Engine/UI/Alignment.h"
#include "Engine/UI/Graphic.h"

namespace Engine
{
class Font;

/// A label in UTF-8, with colour tags unless it is plain.
class Text : public Graphic
{
public:
    AssetPtr<Engine::Font> Font;
    float FontSize = 40;
    float MinFontSize = 0;  ///< When above 0, the text shrinks as far as this to fit its rectangle.
    float LineSpacing = 1;
    Alignment Align = Alignment::Center;
    bool Wraps = true;
    bool IsRich = true;
    float OutlineWidth = 0;
    Color OutlineColor = Color::BLACK;

    Text();
    ~Text() override;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// The width of the longest line unwrapped, or the height at the present width.
    [[nodiscard]] float PreferredSize(int axis) const override;

    /// The width of any one line in this label's font and size.
    [[nodiscard]] float WidthOf(std::string_view line) const;

    void Draw(DrawList& list, const UiPaint& paint) override;
    void Describe(Fields& fields) override;

private:
    struct Layouts;

    std::string _text;
    std::unique_ptr<Layouts> _layouts;
};
}
