/*
 * Parses a text with pugixml and converts its nodes, depth first, into elements that carry their
 * file and line. Line ends are collected before parsing, so that even a parse error can be given a
 * line. The two functions at the end edit the attributes of a finished element.
 */
#include "ArchiveBuilder/Markup/XmlFile.h"

namespace ArchiveBuilder
{
XmlFile::XmlFile(std::string_view text, std::string label) : _label(std::move(label))
{
    for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
        _lineEnds.push_back(static_cast<ptrdiff_t>(end));

    // Fixing the encoding keeps pugixml's offsets in step with those in `_lineEnds`. The default
    // options drop comments, so one after the root is no second root.
    const auto result = _document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ContentError("{}: {}", SourceAt(result.offset), result.description());
    if (const pugi::xml_node second = Root().next_sibling())
        throw ContentError("{}: a file has only one root element", SourceOf(second));
}

std::string XmlFile::SourceAt(ptrdiff_t offset) const
{
    return fmt::format("{}:{}", _label, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
}

Element XmlFile::Convert(pugi::xml_node node) const
{
    Element element{.Tag = node.name(), .Source = SourceOf(node)};
    if (node.type() != pugi::node_element)
        throw ContentError("{}: text belongs in an attribute", element.Source);

    for (const pugi::xml_attribute attribute : node.attributes())
    {
        // The parser lets duplicates through, so they are caught here.
        if (element.Attribute(attribute.name()))
            throw ContentError("{}: \"{}\" is given twice", element.Source, attribute.name());
        element.Attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node)
        element.Children.push_back(Convert(child));
    return element;
}

void SetAttribute(Element& element, std::string_view name, std::string value)
{
    for (auto& [key, old] : element.Attributes)
    {
        if (key == name)
        {
            old = std::move(value);
            return;
        }
    }
    element.Attributes.emplace_back(name, std::move(value));
}

std::optional<std::string> TakeAttribute(Element& element, std::string_view name)
{
    const std::string* found = element.Attribute(name);
    if (!found)
        return std::nullopt;
    // Copied before the erase, which invalidates `found`.
    std::string value = *found;
    std::erase_if(element.Attributes, [&](const auto& attribute) { return attribute.first == name; });
    return value;
}
}
