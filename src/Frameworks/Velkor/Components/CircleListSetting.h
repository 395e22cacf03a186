/*
 * Holds the numbers that shape a circular list, with defaults for an object that sets none;
 * nothing here computes with them.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Fields.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// The settings of a circular list.
class CircleListSetting final : public Component
{
public:
    Vector2 Center{0};
    Vector2 Radius{0};
    int ViewAngle = 0;
    int Space = 0;
    float MaxScale = 1;
    float MinScale = 0.5f;
    float Speed = 0.3f;

    void Describe(Fields& fields) override
    {
        // The base's fields are described first, then these under their own names.
        Component::Describe(fields);
        fields("center", Center)("radius", Radius)("viewAngle", ViewAngle)("space", Space);
        fields("maxScale", MaxScale)("minScale", MinScale)("speed", Speed);
    }
};
}
