/*
 * Moves style and part elements out of a root into two maps, and finds them again by name. A
 * lookup asks this kit first and then the shared one, so a file's own definition hides a shared
 * one of the same name.
 */
#include "ArchiveBuilder/Markup/Kit.h"

#include "ArchiveBuilder/Markup/XmlFile.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace ArchiveBuilder
{
void Kit::TakeFrom(Element& root)
{
    // Emptying the list first lets the loop put the other children back, in order, while it walks
    // the old ones.
    for (Element& child : std::exchange(root.Children, {}))
    {
        if (child.Tag == "style" || child.Tag == "part")
            child.Blame([&] { Define(child); });
        else
            root.Children.push_back(std::move(child));
    }
}

void Kit::Define(Element definition)
{
    const bool isPart = definition.Tag == "part";
    const std::string name = TakeAttribute(definition, "name").value_or("");
    if (name.empty())
        throw Error("<{}> needs a name", definition.Tag);
    if (isPart && ComponentRegistry::Contains(name))
        throw Error("The part \"{}\" has the name of a component", name);

    const auto [other, isNew] = (isPart ? _parts : _styles).try_emplace(name, Definition{std::move(definition), this});
    if (!isNew)
        throw Error("\"{}\" is also defined at {}", name, other->second.Body.Source);
}

const Kit::Definition* Kit::Find(Definitions Kit::*kind, std::string_view name) const
{
    if (const auto found = (this->*kind).find(name); found != (this->*kind).end())
        return &found->second;
    return _shared ? _shared->Find(kind, name) : nullptr;
}
}
