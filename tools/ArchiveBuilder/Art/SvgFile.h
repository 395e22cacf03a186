#pragma once

#include "ArchiveBuilder/Build.h"
#include "ArchiveBuilder/Markup/XmlFile.h"

namespace ArchiveBuilder
{
/// An SVG file, with its colour names written out, from which smaller documents are taken.
class SvgFile : public XmlFile
{
public:
    /// Throws a `ContentError` for an unknown colour, a repeated id or a reference to none.
    SvgFile(const SourceFile& file, const Palette& palette);

    /// A document that shows only `shapes` within `box`: each inside its ancestors, with the file's styles and with the
    /// definitions that they need. So it stays the same when the rest of the file changes.
    [[nodiscard]] std::string Extract(const std::vector<pugi::xml_node>& shapes, const Rect& box) const;

    /// The `N` numbers of an attribute, or `fallback` when it is absent. Throws when neither will do.
    template <size_t N>
    [[nodiscard]] std::array<float, N> Numbers(pugi::xml_node node, const char* attribute,
                                               std::optional<std::array<float, N>> fallback = std::nullopt) const
    {
        if (fallback && !node.attribute(attribute))
            return *fallback;
        std::array<float, N> numbers{};
        std::ranges::copy(ReadNumbers(node, attribute, N), numbers.begin());
        return numbers;
    }

    [[nodiscard]] Vector2 Point(pugi::xml_node node, const char* attribute, Vector2 fallback) const;
    [[nodiscard]] Rect ViewBox(pugi::xml_node node) const;

    /// The node's `data-resolution`, or else the root's.
    [[nodiscard]] float Resolution(pugi::xml_node node) const;

    /// Throws for a `data-` attribute that is not among the words of `known`.
    void CheckDataAttributes(pugi::xml_node node, std::string_view known) const;

private:
    void Prepare(pugi::xml_node node, const Palette& palette);
    void CollectUsed(pugi::xml_node node, bool withChildren, std::set<std::string_view>& ids) const;
    std::vector<float> ReadNumbers(pugi::xml_node node, const char* attribute, size_t count) const;

    std::vector<pugi::xml_node> _styles;
    std::map<std::string_view, pugi::xml_node> _byId;
    std::map<pugi::xml_node, std::vector<std::string>> _references;  ///< The ids that each element itself names.
};
}
