#pragma once

#include "Frameworks/Velkor/Components/VariantList.h"

namespace Velkor
{
struct ColorPair
{
    std::string Name;
    Color Value;

    void Describe(Fields& fields) { fields("name", Name)("color", Value); }
};

/// Colours for the graphic on its object.
class ColorList final : public VariantList<ColorPair>
{
public:
    static constexpr std::string_view DEFAULT_STRING_RGBA = "00000000";

    void Use(const VariantKey& key) const;
    [[nodiscard]] int GetIndex() const;

    /// Opaque red is "FF0000FF".
    [[nodiscard]] std::string ToHtmlStringRGBA(const VariantKey& key) const;
};
}
