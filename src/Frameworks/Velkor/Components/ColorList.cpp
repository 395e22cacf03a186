/*
 * Tints the graphic on the object with a picked colour, finds the item that its present tint
 * matches, and writes a colour as hex digits.
 */
#include "Frameworks/Velkor/Components/ColorList.h"

#include "Engine/UI/Graphic.h"

#include <glm/vec4.hpp>

namespace Velkor
{
namespace
{
glm::vec4 Channels(const Color& color)
{
    return {color.R, color.G, color.B, color.A};
}
}

void ColorList::Use(const VariantKey& key) const
{
    Graphic* graphic = TryGet<Graphic>();
    if (const ColorPair* item = Pick(key); item && graphic)
        graphic->Tint = item->Value;
}

int ColorList::GetIndex() const
{
    const Graphic* graphic = TryGet<Graphic>();
    if (!graphic)
        return 0;
    return NumberOf([graphic](const ColorPair& item) {
        // Squared distance over the four channels: below 1e-10 the colours lie within 1e-5 of each
        // other, so tiny rounding differences still match.
        const glm::vec4 difference = Channels(item.Value) - Channels(graphic->Tint);
        return glm::dot(difference, difference) < 1e-10f;
    });
}

std::string ColorList::ToHtmlStringRGBA(const VariantKey& key) const
{
    const ColorPair* item = Pick(key);
    if (!item)
        return std::string(DEFAULT_STRING_RGBA);
    std::string digits;
    for (int channel = 0; channel < 4; ++channel)
        digits += fmt::format("{:02X}", RoundToInt(Clamp01(Channels(item->Value)[channel]) * 255));
    return digits;
}
}
