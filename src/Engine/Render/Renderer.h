#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{
/// The world's layers, back to front.
enum class SortingLayer
{
    Background,
    Default,
    Drop,
    Effect,
    Foreground,
};

constexpr auto EnumNames(SortingLayer)
{
    return "Background Default Drop Effect Foreground";
}

/// Base of whatever a camera draws. Renderers are sorted by layer, then by order, then by depth: larger z is farther.
class Renderer : public Component
{
public:
    /// Throws for an unknown name.
    void SetSortingLayer(std::string_view name);

    /// The upright rectangle around what is drawn, in the world.
    [[nodiscard]] virtual Rect Bounds() const = 0;

    /// `view` leads from the world to the screen.
    virtual void Draw(DrawList& list, const Affine& view) const = 0;

    void Describe(Fields& fields) override;

    SortingLayer Layer = SortingLayer::Default;
    int SortingOrder = 0;

protected:
    void OnRunningChanged() override;

private:
    Roster<Renderer>::Seat _seat;
};
}
