#pragma once

#include "ArchiveBuilder/Common.h"

namespace ArchiveBuilder
{
/// The named colours.
class Palette
{
public:
    /// Takes the <colour name="plum" value="#33254a"/> children of `root`.
    void Add(const Element& root);

    /// Writes out each "@plum" and "@plum:0.5" that starts a word. Throws for an unknown name.
    [[nodiscard]] std::string Resolve(std::string_view text) const;

    /// The same in every attribute of a tree.
    void Resolve(Element& element) const;

private:
    std::map<std::string, std::string, std::less<>> _colours;
};
}
