/*
 * Holds what renderers share: choosing a layer by name, describing the sorting fields, and keeping
 * a roster seat in step with whether the component runs.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void Renderer::SetSortingLayer(std::string_view name)
{
    const auto names = Words(EnumNames(Layer));
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw Error("There is no sorting layer \"{}\"", name);
    // The names follow the enum's order, so "Drop" at index 2 is value 2.
    Layer = static_cast<SortingLayer>(found - names.begin());
}

void Renderer::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("layer", Layer)("order", SortingOrder);
}

void Renderer::OnRunningChanged()
{
    _seat.Hold(*this, IsRunning());
}
}
