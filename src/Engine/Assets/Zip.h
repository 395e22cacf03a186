#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine
{
/// Every entry of a zip file, by name. Throws at any damage.
[[nodiscard]] std::map<std::string, std::string> Unzip(std::string_view zip);

/// A zip file without dates, so that equal entries give equal bytes. Large entries are stored as they are: they are
/// pictures, sounds and fonts, which gain little and would be slow to open.
[[nodiscard]] std::string Zip(const std::map<std::string, std::string_view>& entries);
}
