/*
 * Maps tags to the functions that make components; registering a tag again replaces its factory.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include "Engine/Core/Error.h"

#include <map>

namespace Engine
{
namespace
{
// The transparent `std::less<>` lets a `string_view` be looked up without building a string.
std::map<std::string, Component::Factory, std::less<>> factories;
}

void ComponentRegistry::Register(std::string tag, Component::Factory factory)
{
    factories[std::move(tag)] = factory;
}

bool ComponentRegistry::Contains(std::string_view tag)
{
    return factories.contains(tag);
}

Component::Factory ComponentRegistry::FactoryOf(std::string_view tag)
{
    const auto found = factories.find(tag);
    if (found == factories.end())
        throw Error("There is no component <{}>", tag);
    return found->second;
}
}
