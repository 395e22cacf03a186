#pragma once

#include "ArchiveBuilder/Markup/Kit.h"

namespace ArchiveBuilder
{
/// What an element comes to once its styles, parts, loops and conditions are written out: any number of elements.
/// docs/content.md has the rules. Throws a `ContentError` at any mistake.
[[nodiscard]] std::vector<Element> Expand(const Element& element, const Kit& kit);
}
