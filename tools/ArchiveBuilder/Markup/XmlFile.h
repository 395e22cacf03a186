#pragma once

#include "ArchiveBuilder/Common.h"

#include <pugixml.hpp>

namespace ArchiveBuilder
{
/// A parsed XML text that knows the line of each of its nodes.
class XmlFile
{
public:
    /// `label` names it in messages. Throws a `ContentError` when the text is not well formed.
    XmlFile(std::string_view text, std::string label);

    [[nodiscard]] pugi::xml_node Root() const { return _document.document_element(); }

    /// "file:line".
    [[nodiscard]] std::string SourceOf(pugi::xml_node node) const { return SourceAt(node.offset_debug()); }

    /// The whole document. Throws when it holds text, or gives an attribute twice.
    [[nodiscard]] Element ToElement() const { return Convert(Root()); }

    /// Runs `read`, and puts the node's place in front of any error that has none yet.
    template <class Function>
    void Blame(pugi::xml_node node, Function&& read) const
    {
        Element{.Source = SourceOf(node)}.Blame(read);
    }

private:
    std::string SourceAt(ptrdiff_t offset) const;
    Element Convert(pugi::xml_node node) const;

    std::string _label;
    std::vector<ptrdiff_t> _lineEnds;
    pugi::xml_document _document;
};

/// Replaces the attribute, or adds it.
void SetAttribute(Element& element, std::string_view name, std::string value);

/// Removes the attribute, and returns its value if there was one.
std::optional<std::string> TakeAttribute(Element& element, std::string_view name);
}
