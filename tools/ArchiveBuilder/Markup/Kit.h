#pragma once

#include "ArchiveBuilder/Common.h"

namespace ArchiveBuilder
{
/// Named styles and parts. A file's own kit stands in front of the shared one.
class Kit
{
public:
    /// A <style> or a <part>, and the kit in which the names that it uses are looked up.
    struct Definition
    {
        Element Body;
        const Kit* Home;
    };

    explicit Kit(const Kit* shared = nullptr) : _shared(shared) {}
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    /// Takes the <style> and <part> children out of `root`. Throws for a name that is taken.
    void TakeFrom(Element& root);

    [[nodiscard]] const Definition* FindStyle(std::string_view name) const { return Find(&Kit::_styles, name); }
    [[nodiscard]] const Definition* FindPart(std::string_view name) const { return Find(&Kit::_parts, name); }

private:
    using Definitions = std::map<std::string, Definition, std::less<>>;

    void Define(Element definition);
    const Definition* Find(Definitions Kit::*kind, std::string_view name) const;

    const Kit* _shared;
    Definitions _styles;
    Definitions _parts;
};
}
