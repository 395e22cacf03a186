#pragma once

#include <map>
#include <string>

namespace ArchiveBuilder
{
/// The parameters of a part and the variables of its loops, by name.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Fills in "$name", "${name}", "$(arithmetic)" and "$$". Throws for an unknown name or bad arithmetic.
[[nodiscard]] std::string Substitute(std::string_view text, const Variables& variables);

/// Takes a letter and the letters and digits that follow it off the front of `text`. Empty when there is no letter.
std::string_view TakeName(std::string_view& text);
}
