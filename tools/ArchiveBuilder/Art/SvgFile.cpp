/*
 * Reads an SVG drawing and cuts self-contained documents out of it. The constructor walks the
 * whole tree once, writing out colour names and recording the ids, the style elements and the ids
 * that each element refers to. Extract depends on those tables: it rebuilds the ancestors of the
 * chosen shapes, follows references from one definition to the next and copies what it reached
 * into one defs element. The remaining methods read attributes as numbers and report bad ones with
 * their place in the source.
 */
#include "ArchiveBuilder/Art/SvgFile.h"

#include "Engine/Scene/Fields.h"

#include <iterator>
#include <sstream>

namespace ArchiveBuilder
{
namespace
{
/// Adds the id of each "url(#id)".
void FindUrls(std::string_view text, std::vector<std::string>& ids)
{
    constexpr std::string_view OPENING = "url(#";
    for (size_t start = text.find(OPENING); start != text.npos; start = text.find(OPENING))
    {
        // Cutting the text after each match moves the search on: "url(#a) url(#b)" gives "a", then
        // "b". Without a closing bracket the whole rest becomes the id.
        text.remove_prefix(start + OPENING.size());
        ids.emplace_back(text.substr(0, text.find(')')));
    }
}

/// Copies all but what places a viewport, and what only the builder reads.
void CopyPresentation(pugi::xml_node from, pugi::xml_node to)
{
    static const auto VIEWPORT = Words("viewBox x y width height preserveAspectRatio");
    for (const pugi::xml_attribute attribute : from.attributes())
        if (const std::string_view name = attribute.name();
            !name.starts_with("data-") && std::ranges::find(VIEWPORT, name) == VIEWPORT.end())
            to.append_copy(attribute);
}
}

SvgFile::SvgFile(const SourceFile& file, const Palette& palette) : XmlFile(ReadFile(file.Path), file.Label)
{
    Prepare(Root(), palette);
    // Only now are all ids known, since an element may refer to one that stands further down.
    // Extract relies on this check when it looks ids up with at().
    for (const auto& [node, ids] : _references)
        for (const std::string& id : ids)
            if (!_byId.contains(id))
                throw ContentError("{}: nothing has the id \"{}\"", SourceOf(node), id);
}

void SvgFile::Prepare(pugi::xml_node node, const Palette& palette)
{
    std::vector<std::string> ids;
    const auto prepare = [&](auto holder) {
        const std::string_view text = holder.value();
        if (text.find('@') != text.npos)
            Blame(node, [&] { holder.set_value(palette.Resolve(text).c_str()); });
        // Reads the value afresh, because set_value may have replaced the characters that `text`
        // points to.
        FindUrls(holder.value(), ids);
    };

    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
    {
        prepare(attribute);
        // Covers "xlink:href" as well as "href". An empty value is still a terminated string, so
        // its first character can be read.
        if (attribute.value()[0] == '#' && std::string_view(attribute.name()).ends_with("href"))
            ids.emplace_back(attribute.value() + 1);
    }
    if (node.name() == std::string_view("style"))
    {
        prepare(node.first_child());
        _styles.push_back(node);
    }
    // Must follow the loop over the attributes: the keys of _byId are views of the attribute's own
    // text, which set_value may move.
    if (const pugi::xml_attribute id = node.attribute("id"); id && !_byId.emplace(id.value(), node).second)
        throw ContentError("{}: the id \"{}\" is used twice", SourceOf(node), id.value());
    if (!ids.empty())
        _references[node] = std::move(ids);

    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        Prepare(child, palette);
}

// Adds the ids that `node` names and, through them, all that those definitions name. An id is
// followed only when it is newly inserted, so definitions that refer to each other in a ring come
// to an end. Without `withChildren` the node's own attributes count but its contents do not, which
// keeps an ancestor from pulling in the needs of shapes that are not wanted.
void SvgFile::CollectUsed(pugi::xml_node node, bool withChildren, std::set<std::string_view>& ids) const
{
    if (const auto named = _references.find(node); named != _references.end())
        for (const std::string& id : named->second)
            if (ids.insert(id).second)
                CollectUsed(_byId.at(id), true, ids);
    for (pugi::xml_node child = node.first_child(); withChildren && child; child = child.next_sibling())
        CollectUsed(child, true, ids);
}

std::string SvgFile::Extract(const std::vector<pugi::xml_node>& shapes, const Rect& box) const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    CopyPresentation(Root(), root);
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", box.Min.x, box.Min.y, box.Width(), box.Height()).c_str();
    root.append_attribute("preserveAspectRatio") = "none";

    std::set<std::string_view> used;
    CollectUsed(Root(), false, used);
    for (const pugi::xml_node style : _styles)
    {
        root.append_copy(style);
        CollectUsed(style, false, used);
    }
    // Placed ahead of the shapes but filled last, when every shape, ancestor and style has added
    // its ids to `used`.
    pugi::xml_node definitions = root.append_child("defs");

    // Maps each original ancestor to its copy, so shapes below the same one share a group. The
    // root's entry ends the recursion in groupFor: for svg > a > b it makes the copy of a, then
    // that of b inside it.
    std::map<pugi::xml_node, pugi::xml_node> groups{{Root(), root}};
    const std::function<pugi::xml_node(pugi::xml_node)> groupFor = [&](pugi::xml_node ancestor) {
        if (!groups.contains(ancestor))
        {
            const pugi::xml_node group = groupFor(ancestor.parent()).append_child("g");
            CopyPresentation(ancestor, group);
            CollectUsed(ancestor, false, used);
            groups[ancestor] = group;
        }
        return groups[ancestor];
    };
    for (const pugi::xml_node shape : shapes)
    {
        groupFor(shape.parent()).append_copy(shape);
        CollectUsed(shape, true, used);
    }
    // The set is ordered by id, so the order of the shapes has no effect on that of the
    // definitions.
    for (const std::string_view id : used)
        definitions.append_copy(_byId.at(id));

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

Vector2 SvgFile::Point(pugi::xml_node node, const char* attribute, Vector2 fallback) const
{
    const auto [x, y] = Numbers<2>(node, attribute, {{fallback.x, fallback.y}});
    return {x, y};
}

Rect SvgFile::ViewBox(pugi::xml_node node) const
{
    const auto [x, y, width, height] = Numbers<4>(node, "viewBox");
    if (width <= 0 || height <= 0)
        throw ContentError("{}: the view box is empty", SourceOf(node));
    // A view box of "10 20 30 40" becomes the corners (10, 20) and (40, 60).
    return {{x, y}, {x + width, y + height}};
}

float SvgFile::Resolution(pugi::xml_node node) const
{
    // The root's value is read first even if the node has its own, so a malformed one throws
    // either way. With neither, the result is 1.
    return Numbers<1>(node, "data-resolution", Numbers<1>(Root(), "data-resolution", {{1}}))[0];
}

void SvgFile::CheckDataAttributes(pugi::xml_node node, std::string_view known) const
{
    const auto names = Words(known);
    for (const pugi::xml_attribute attribute : node.attributes())
        if (const std::string_view name = attribute.name();
            name.starts_with("data-") && std::ranges::find(names, name) == names.end())
            throw ContentError("{}: <{}> has no attribute \"{}\"", SourceOf(node), node.name(), name);
}

std::vector<float> SvgFile::ReadNumbers(pugi::xml_node node, const char* attribute, size_t count) const
{
    std::istringstream text(node.attribute(attribute).value());
    std::vector<float> numbers(std::istream_iterator<float>(text), {});
    // Reading stops at the first word that is not a number, so "1 2 x" leaves the stream short of
    // its end and fails whatever `count` is. Numbers are parted by white space; a comma stops the
    // reading too. An absent attribute reads as no numbers.
    if (!text.eof() || numbers.size() != count)
        throw ContentError("{}: \"{}\" must be {} number{}", SourceOf(node), attribute, count, count == 1 ? "" : "s");
    return numbers;
}
}
