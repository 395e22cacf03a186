/*
 * Compares the rectangle's anchors with the stored ones each update, and on a difference puts the
 * limited values back and clears the offsets.
 */
#include "Frameworks/Velkor/Components/RectTransformSizePercent.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/RectTransform.h"

namespace Velkor
{
float RectTransformSizePercent::LimitValue(float value)
{
    // 0.495 snaps to 0.502, 0 becomes 0.002 and 1 becomes 0.998.
    return std::abs(value - CENTER) < 0.01f ? CENTER : std::clamp(value, MIN, MAX);
}

void RectTransformSizePercent::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("min", Min)("max", Max);
}

void RectTransformSizePercent::OnUpdate()
{
    RectTransform& rect = GetRect();
    if (rect.AnchorMin() == Min && rect.AnchorMax() == Max)
        return;
    // The limited values are stored too, so the next comparison can match the anchors set from
    // them.
    Min = {LimitValue(Min.x), LimitValue(Min.y)};
    Max = {LimitValue(Max.x), LimitValue(Max.y)};
    rect.SetAnchors(Min, Max);
    CoverAnchors();
}

void RectTransformSizePercent::CoverAnchors() const
{
    GetRect().SetOffsets(Vector2(0), Vector2(0));
}
}
