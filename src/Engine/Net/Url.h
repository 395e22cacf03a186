#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Url
{
/// The file URL of a path, whatever characters it holds.
[[nodiscard]] std::string FromFile(const std::filesystem::path& file);

/// Percent-encodes a value for a query or a form.
[[nodiscard]] std::string Escape(std::string_view value);

/// The scheme in lower case, such as "https". Empty for a text that is no URL.
[[nodiscard]] std::string Scheme(const std::string& url);

/// The host name in lower case, without scheme and port. Empty for a text that is no URL.
[[nodiscard]] std::string Host(const std::string& url);

/// Where `reference` leads from `base`. Empty unless that is an http or https address.
[[nodiscard]] std::string ResolveWeb(const std::string& base, const std::string& reference);
}
